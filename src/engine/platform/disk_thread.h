#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/promise.h"
#include "engine/core/state.h"
#include "engine/platform/work_queue.h"

namespace engine {

/// The run's work on files, done on a thread of its own, one piece at a time in the order given, so that the frame
/// never waits for a disk that does not answer. Each piece's promise settles on the main thread at the start of a later
/// frame, as a download's does, with what the work returned or threw; while the disk does not answer, the work after
/// the piece that waits for it waits too.
///
/// The work runs where the runtime may have ended, so it owns all that it uses and touches nothing of the runtime: no
/// State and no log. A failure is returned or thrown, and told by whoever takes the answer. When the runtime ends, the
/// promises that are still pending stay so, and the work that they wait for is done without them.
///
/// The end of a run waits for the work given so far as a quit waits for the save: 5 s at most, counted from when the
/// oldest piece that is not done was given. What is left then is done if the disk answers while the process lives, and
/// before any work of the next run, so that two runs never work on one file at once.
///
/// Nothing caps the work that waits: a caller that could give work without end while the disk is silent bounds it.
class DiskThread {
public:
  using Clock = std::chrono::steady_clock;

  /// Gives `work` to the thread; for the main thread. When the system cannot make the thread now, the work waits, as on
  /// a disk that does not answer, and the next call tries again.
  template <class Work>
  static auto Run(Work work) -> Promise<std::invoke_result_t<Work&>>;

  /// Returns once all that the run has given is done, true; or at the deadline, false. The answers still come at the
  /// start of the next frame. Play never needs it; a simulation whose clock runs far faster than the disk does.
  static bool WaitUntilDone(Clock::time_point deadline);

  DiskThread(const DiskThread&) = delete;
  DiskThread& operator=(const DiskThread&) = delete;
  ~DiskThread();

private:
  friend class StateSlots;

  struct Piece {
    std::uint64_t id;
    std::function<void()> work;
    Clock::time_point given;
  };

  /// All that the thread uses, which it owns as much as this object does.
  struct Shared : WorkQueue<Piece> {
    /// The pieces done, whose answers the main thread has not taken yet.
    std::vector<std::uint64_t> done;
    /// What the thread of the run before holds, while it lives; only this thread reads it, before its first piece.
    std::weak_ptr<Shared> former;
  };

  DiskThread();

  /// Queues `work` for the thread, and `answer` for the main thread once it is done.
  void Give(std::function<void()> work, std::function<void()> answer);
  void Deliver();
  void MakeThread();
  static void Serve(const std::shared_ptr<Shared>& shared, const std::stop_token& stop);

  std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
  std::jthread _thread;
  /// The answers of the pieces that are not done, by their number; only the main thread touches them.
  std::map<std::uint64_t, std::function<void()>> _answers;
  std::uint64_t _lastId = 0;
  Subscription _poll = {};
};

template <class Work>
auto DiskThread::Run(Work work) -> Promise<std::invoke_result_t<Work&>> {
  using T = std::invoke_result_t<Work&>;
  using Value = typename Promise<T>::Value;
  // Shared by the work, which fills it on the thread, and the answer, which reads it on the main thread after.
  struct Outcome {
    std::optional<Value> value;
    std::exception_ptr error;
  };
  const auto outcome = std::make_shared<Outcome>();
  Promise<T> promise;
  auto doWork = [outcome, work = std::move(work)]() mutable {
    try {
      if constexpr (std::is_void_v<T>) {
        work();
        outcome->value.emplace();
      } else {
        outcome->value.emplace(work());
      }
    } catch (...) {
      outcome->error = std::current_exception();
    }
  };
  auto answer = [outcome, promise] {
    outcome->error ? promise.Reject(outcome->error) : promise.Resolve(std::move(*outcome->value));
  };
  State<DiskThread>().Give(std::move(doWork), std::move(answer));
  return promise;
}

}  // namespace engine
