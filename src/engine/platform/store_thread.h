#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"

namespace engine {

/// What the preferences give their store at one time: changes to commit as one, and whether to make them outlast a
/// power cut or to bring the backup up to date after.
struct StoreWork {
  std::vector<PreferenceChange> changes;
  bool sync = false;
  bool backup = false;
};

/// Runs a preference store's work on a thread of its own, one piece at a time, so that the frame never waits for the
/// disk. The lines that the store logs meanwhile are held back and come with the answer, to be logged by the thread
/// that takes it.
class StoreThread {
public:
  /// The outcome of one piece of work: why not all of it was done, or nothing; and whether the changes reached the
  /// store, and were synced if asked, which leaves only the backup to have failed.
  struct Answer {
    std::string problem;
    bool saved = false;
    std::vector<std::pair<LogLevel, std::string>> lines;
  };

  explicit StoreThread(PreferenceStore& store) : _store(store) {}
  StoreThread(const StoreThread&) = delete;
  StoreThread& operator=(const StoreThread&) = delete;
  /// Finishes the work under way.
  ~StoreThread();

  /// Starts the work. Only while nothing is under way or unanswered.
  void Start(StoreWork work);
  /// The answer to the work started last, once it is done; none while it is under way, or when it was taken.
  std::optional<Answer> TakeAnswer();
  /// Returns once the work started last is done.
  void Wait();

private:
  void Work(const std::stop_token& stop);

  PreferenceStore& _store;
  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::optional<StoreWork> _work;
  std::optional<Answer> _answer;
  bool _busy = false;
  // Last, so that it ends before what it uses.
  std::jthread _thread;
};

}  // namespace engine
