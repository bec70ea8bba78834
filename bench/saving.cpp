// What saving costs a frame, with the real store in a folder of its own.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "data/module.h"
#include "data/save/data_save.h"
#include "engine/core/runtime.h"
#include "framework/module.h"
#include "host/assembly.h"
#include "host/simulated_device.h"
#include "host/store/sqlite_store.h"

namespace {

using Tovrin::DataSave;

/// Runs `measured`, with a rising number, over a save of as many keys as a late game has.
void WithLateSave(benchmark::State& state, void (*measured)(engine::Runtime&, int)) {
  const auto folder = std::filesystem::temp_directory_path() / ("pellmoor-saving-" + std::to_string(getpid()));
  {
    engine::Host parts;
    parts.dataFolder = folder;
    parts.device = std::make_shared<host::SimulatedDevice>();
    engine::Runtime runtime(host::Assemble(std::move(parts)), {modules::Framework, modules::Data});
    for (int key = 0; key < 60; ++key) DataSave::Set("Ascend" + std::to_string(key) + "_StageProgression", 0.0f);
    runtime.Step(0);
    int count = 0;
    for (auto _ : state) measured(runtime, ++count);
  }
  std::filesystem::remove_all(folder);
}

void SaveOneValue(benchmark::State& state) {
  WithLateSave(state, [](engine::Runtime&, int count) { DataSave::Set("Ascend59_StageProgression", count / 7.0f); });
}
BENCHMARK(SaveOneValue);

void RefusedPush(benchmark::State& state) {
  WithLateSave(state, [](engine::Runtime&, int) { DataSave::Push(); });
}
BENCHMARK(RefusedPush);

void SaveThreeValuesAndCommit(benchmark::State& state) {
  WithLateSave(state, [](engine::Runtime& runtime, int count) {
    DataSave::Set("Ascend5_StageProgression", count / 7.0f);
    DataSave::Set("StageProgression", count / 7.0f);
    DataSave::Set("WalletMoney", std::to_string(count) + "000000000000000000000000");
    runtime.Step(1 / 60.0);
  });
}
BENCHMARK(SaveThreeValuesAndCommit);

/// The real store on a disk whose every write to it takes as long as a sync of a phone's flash under load.
class SlowDisk final : public engine::PreferenceStore {
public:
  explicit SlowDisk(const std::filesystem::path& folder) : _store(folder) {}

  std::vector<engine::PreferenceChange> Load() override { return _store.Load(); }
  void Commit(const std::vector<engine::PreferenceChange>& changes) override {
    Wait();
    _store.Commit(changes);
  }
  void Sync() override {
    Wait();
    _store.Sync();
  }
  void RefreshBackup() override {
    Wait();
    _store.RefreshBackup();
  }

private:
  static void Wait() { std::this_thread::sleep_for(std::chrono::milliseconds(200)); }

  host::SqliteStore _store;
};

/// The longest frame, by the clock, that saves every frame beside a disk that takes 200 ms to answer.
void FrameBesideASlowDisk(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("pellmoor-slow-disk-" + std::to_string(getpid()));
  double longest = 0;
  {
    engine::Host parts;
    parts.dataFolder = folder;
    parts.device = std::make_shared<host::SimulatedDevice>();
    parts.preferences = std::make_shared<SlowDisk>(folder);
    engine::Runtime runtime(host::Assemble(std::move(parts)), {modules::Framework, modules::Data});
    int count = 0;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      DataSave::Set("WalletMoney", std::to_string(++count) + "000000000000000000000000");
      DataSave::Set("Ascend5_StageProgression", count / 7.0f);
      runtime.Step(1 / 60.0);
      longest = std::max(longest,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  state.counters["longest_ms"] = longest;
  std::filesystem::remove_all(folder);
}
BENCHMARK(FrameBesideASlowDisk);

}  // namespace
