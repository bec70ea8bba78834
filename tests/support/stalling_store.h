#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"

/// A disk that stops answering: each sync waits until it is let through, or twenty seconds have passed.
struct Disk {
  void Answer() {
    const std::scoped_lock lock(mutex);
    stalled = false;
    answering.notify_all();
  }
  void StopAnswering() {
    const std::scoped_lock lock(mutex);
    stalled = true;
  }
  bool WaitForSyncs(int count) {
    std::unique_lock lock(mutex);
    return answering.wait_for(lock, std::chrono::seconds(20), [&] { return syncs >= count; });
  }
  int Syncs() {
    const std::scoped_lock lock(mutex);
    return syncs;
  }
  /// What the store was last given under that key.
  engine::PreferenceValue Value(const std::string& key) {
    const std::scoped_lock lock(mutex);
    return values.at(key);
  }

  /// Waits in a sync, or else in writing the backup, and says so when it is let through: a line that must reach no
  /// game that has ended meanwhile.
  void Stall(bool inSync) {
    {
      std::unique_lock lock(mutex);
      answering.wait_for(lock, std::chrono::seconds(20), [this] { return !stalled; });
      if (inSync) ++syncs;
      answering.notify_all();
    }
    engine::Log::Warning("The disk answered at last");
  }

  std::mutex mutex;
  std::condition_variable answering;
  bool stalled = true;
  bool backupStalls = false;
  /// Commits are refused while it is set.
  std::atomic<bool> full = false;
  int syncs = 0;
  std::map<std::string, engine::PreferenceValue> values;
};

/// A store on such a disk, which only the game owns.
struct StallingStore final : engine::PreferenceStore {
  explicit StallingStore(std::shared_ptr<Disk> disk) : disk(std::move(disk)) {}
  std::vector<engine::PreferenceChange> Load() override { return {}; }
  void Commit(const std::vector<engine::PreferenceChange>& changes) override {
    if (disk->full) throw std::runtime_error("the disk is full");
    const std::scoped_lock lock(disk->mutex);
    for (const auto& [key, value] : changes) disk->values[key] = *value;
  }
  void Sync() override {
    if (!disk->backupStalls) disk->Stall(true);
  }
  void RefreshBackup() override {
    if (disk->backupStalls) disk->Stall(false);
  }

  const std::shared_ptr<Disk> disk;
};
