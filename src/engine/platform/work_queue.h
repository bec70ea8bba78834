#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <type_traits>

#include "engine/platform/preference_store.h"

namespace engine {

/// What a thread of its own that works through items in order shares with the owner that gives them, so that the owner
/// never waits for the disk. Each item says when it was `given`. The thread and the queue outlive the owner for as long
/// as a disk that does not answer keeps them busy.
template <class Item>
struct WorkQueue {
  using Clock = std::chrono::steady_clock;

  bool Idle() const { return !busy && waiting.empty(); }
  /// Only while it is not idle.
  Clock::time_point OldestGiven() const { return busy ? underWayGiven : waiting.front().given; }

  /// On the thread: hands each item, oldest first, to `work` without the lock, and then the item and what `work`
  /// returned, if anything, to `done` with the lock held. Once stopped, it still works through what waits, and then
  /// returns.
  template <class Work, class Done>
  void Serve(const std::stop_token& stop, Work work, Done done) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !waiting.empty(); })) {
      Item item = std::move(waiting.front());
      waiting.pop_front();
      busy = true;
      underWayGiven = item.given;
      lock.unlock();
      if constexpr (std::is_void_v<std::invoke_result_t<Work&, Item&>>) {
        work(item);
        lock.lock();
        done(item);
      } else {
        auto outcome = work(item);
        lock.lock();
        done(item, std::move(outcome));
      }
      busy = false;
      changed.notify_all();
    }
  }

  /// For the owner's end: waits for what was given as a quit waits for the save, until 5 s after the oldest item that
  /// is not done was given, and stops the thread. A thread that is still busy then is left to end by itself.
  void End(std::jthread& thread) {
    if (!thread.joinable()) return;
    bool idle = false;
    {
      std::unique_lock lock(mutex);
      idle = Idle() || changed.wait_until(lock, OldestGiven() + PatienceOnQuit, [this] { return Idle(); });
    }
    thread.request_stop();
    if (idle) {
      thread.join();
    } else {
      thread.detach();
    }
  }

  /// Returns once all that was given is done, true; or at the deadline, false.
  bool WaitUntilIdle(Clock::time_point deadline) {
    std::unique_lock lock(mutex);
    return changed.wait_until(lock, deadline, [this] { return Idle(); });
  }

  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<Item> waiting;
  /// An item is under way, which was given then.
  bool busy = false;
  Clock::time_point underWayGiven;
};

}  // namespace engine
