#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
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
///
/// The thread and the store outlive this object for as long as a piece of work keeps them busy: a disk that does not
/// answer never keeps its owner from going on, or the program from ending. A store is used by one thread at a time,
/// also across a restart: the first work of a new StoreThread over a store whose former one is still busy waits for
/// that one to finish, but only so long.
class StoreThread {
public:
  /// The outcome of one piece of work.
  struct Answer {
    /// Why not all of it was done; empty when all was.
    std::string problem;
    /// The changes reached the store, and were synced if asked: only the backup can have failed.
    bool stored = false;
    /// The store takes nothing more in this run (it threw StoreClosed), so that trying again is of no use.
    bool closed = false;
    /// What the store holds, when the work was StartLoad and the store gave it.
    std::optional<std::vector<PreferenceChange>> loaded;
    std::vector<std::pair<LogLevel, std::string>> lines;
  };

  /// Makes the thread, or leaves that to Start when the system cannot make one now.
  explicit StoreThread(std::shared_ptr<PreferenceStore> store);
  StoreThread(const StoreThread&) = delete;
  StoreThread& operator=(const StoreThread&) = delete;
  /// Ends the thread once it is idle; work under way goes on without an owner and its answer is dropped.
  ~StoreThread();

  /// Starts the work. Only while nothing is under way or unanswered. Throws std::system_error, having started
  /// nothing, when there is no thread and none can be made.
  void Start(StoreWork work);
  /// Starts reading all that the store holds, as the first work. A former StoreThread over the same store that is
  /// still busy is waited for first, up to `patience`; after that the answer has no values and says that the disk has
  /// not answered. Throws as Start does.
  void StartLoad(std::chrono::steady_clock::duration patience);
  /// The answer to the work started last, once it is done; none while it is under way, or when it was taken.
  std::optional<Answer> TakeAnswer();
  /// Returns once the work started last is done.
  void Wait();
  /// Returns once the work started last is done, true; or at the deadline, false.
  bool WaitUntil(std::chrono::steady_clock::time_point deadline);
  /// Whether the work started last has its changes stored, and synced if asked: only its backup may be under way.
  bool HasStored();
  /// Since when the store has been reading, once the load no longer waits for a former StoreThread.
  std::optional<std::chrono::steady_clock::time_point> ReadingSince();

private:
  /// All that the thread uses, which it owns as much as this object does.
  struct Shared {
    explicit Shared(std::shared_ptr<PreferenceStore> store) : store(std::move(store)) {}
    bool Idle() const { return !busy && !work; }

    const std::shared_ptr<PreferenceStore> store;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::optional<StoreWork> work;
    /// The work is the load, which waits for `former` so long.
    std::optional<std::chrono::steady_clock::duration> load;
    /// What the thread of the StoreThread before this one over the same store holds, while it lives.
    std::weak_ptr<Shared> former;
    std::optional<std::chrono::steady_clock::time_point> readingSince;
    std::optional<Answer> answer;
    bool busy = false;
    /// The changes of the work under way are stored.
    bool stored = false;
  };

  static void Work(const std::shared_ptr<Shared>& shared, const std::stop_token& stop);
  static Answer Do(Shared& shared, const StoreWork& work);
  static Answer Load(Shared& shared, std::chrono::steady_clock::duration patience);
  /// Returns once the thread that holds `shared` has nothing under way, true; or at the deadline, false.
  static bool WaitUntilIdle(Shared& shared, std::chrono::steady_clock::time_point deadline);

  /// The work, or the load when `load` says how long it waits for a former StoreThread.
  void Give(StoreWork work, std::optional<std::chrono::steady_clock::duration> load);
  void MakeThread();

  std::shared_ptr<Shared> _shared;
  std::jthread _thread;
};

}  // namespace engine
