#include "engine/platform/store_thread.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <system_error>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

std::string ProblemOf(const std::exception_ptr& error) {
  std::string problem = MessageOf(error);
  // The player is told of every failure, also of one that gives no reason.
  return problem.empty() ? "an error that gave no reason" : problem;
}

}  // namespace

StoreThread::StoreThread(std::shared_ptr<PreferenceStore> store) : _shared(std::make_shared<Shared>(std::move(store))) {
  // The thread of each store's latest StoreThread, for as long as it lives. A thread that has let go of its store
  // leaves an expired entry, which the next StoreThread over a store at that place replaces.
  static std::mutex mutex;
  static std::map<const PreferenceStore*, std::weak_ptr<Shared>> latest;
  {
    const std::scoped_lock lock(mutex);
    std::erase_if(latest, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<Shared>& place = latest[_shared->store.get()];
    _shared->former = std::exchange(place, _shared);
  }
  try {
    MakeThread();
  } catch (const std::system_error&) {
    // Start tries again, and says so when it cannot either.
  }
}

StoreThread::~StoreThread() {
  if (!_thread.joinable()) return;
  _thread.request_stop();
  bool idle = false;
  {
    const std::scoped_lock lock(_shared->mutex);
    idle = _shared->Idle();
  }
  // Work under way may wait for a disk that never answers; it holds all that it uses, and ends once it is done.
  if (idle) {
    _thread.join();
  } else {
    _thread.detach();
  }
}

void StoreThread::Start(StoreWork work) { Give(std::move(work), std::nullopt); }

void StoreThread::StartLoad(Clock::duration patience) { Give({}, patience); }

void StoreThread::Give(StoreWork work, std::optional<Clock::duration> load) {
  if (!_thread.joinable()) MakeThread();
  {
    const std::scoped_lock lock(_shared->mutex);
    _shared->work = std::move(work);
    _shared->load = load;
    _shared->answer.reset();
    _shared->stored = false;
  }
  _shared->changed.notify_all();
}

std::optional<StoreThread::Answer> StoreThread::TakeAnswer() {
  const std::scoped_lock lock(_shared->mutex);
  return std::exchange(_shared->answer, std::nullopt);
}

void StoreThread::Wait() {
  std::unique_lock lock(_shared->mutex);
  _shared->changed.wait(lock, [this] { return _shared->Idle(); });
}

bool StoreThread::WaitUntil(Clock::time_point deadline) { return WaitUntilIdle(*_shared, deadline); }

bool StoreThread::WaitUntilIdle(Shared& shared, Clock::time_point deadline) {
  std::unique_lock lock(shared.mutex);
  return shared.changed.wait_until(lock, deadline, [&shared] { return shared.Idle(); });
}

std::optional<Clock::time_point> StoreThread::ReadingSince() {
  const std::scoped_lock lock(_shared->mutex);
  return _shared->readingSince;
}

bool StoreThread::HasStored() {
  const std::scoped_lock lock(_shared->mutex);
  return _shared->stored;
}

void StoreThread::MakeThread() {
  _thread = std::jthread([shared = _shared](const std::stop_token& stop) { Work(shared, stop); });
}

void StoreThread::Work(const std::shared_ptr<Shared>& shared, const std::stop_token& stop) {
  std::unique_lock lock(shared->mutex);
  while (shared->changed.wait(lock, stop, [&] { return shared->work.has_value(); })) {
    const StoreWork work = *std::exchange(shared->work, std::nullopt);
    const auto load = std::exchange(shared->load, std::nullopt);
    shared->busy = true;
    lock.unlock();
    Answer answer = load ? Load(*shared, *load) : Do(*shared, work);
    lock.lock();
    shared->busy = false;
    shared->answer = std::move(answer);
    shared->changed.notify_all();
  }
}

StoreThread::Answer StoreThread::Load(Shared& shared, Clock::duration patience) {
  Answer answer;
  // Two threads at once in one store would tear its files apart.
  if (const auto former = shared.former.lock(); former && !WaitUntilIdle(*former, Clock::now() + patience)) {
    const auto seconds = std::lround(std::chrono::duration<double>(patience).count());
    answer.problem = fmt::format(
        "The disk has not answered for {} s, and the game before this one is still saving on it, so the save cannot "
        "be opened yet. Start the game again once the disk answers.",
        seconds);
    return answer;
  }
  shared.former.reset();
  {
    const std::scoped_lock lock(shared.mutex);
    shared.readingSince = Clock::now();
  }
  HeldLines held;
  try {
    answer.loaded = shared.store->Load();
  } catch (...) {
    answer.problem = ProblemOf(std::current_exception());
  }
  answer.lines = held.Take();
  return answer;
}

StoreThread::Answer StoreThread::Do(Shared& shared, const StoreWork& work) {
  PreferenceStore& store = *shared.store;
  Answer answer;
  HeldLines held;
  try {
    if (!work.changes.empty()) store.Commit(work.changes);
    if (work.sync) store.Sync();
    answer.stored = true;
    {
      const std::scoped_lock lock(shared.mutex);
      shared.stored = true;
    }
    if (work.backup) store.RefreshBackup();
  } catch (const StoreClosed&) {
    answer.problem = ProblemOf(std::current_exception());
    answer.closed = true;
  } catch (...) {
    answer.problem = ProblemOf(std::current_exception());
  }
  answer.lines = held.Take();
  return answer;
}

}  // namespace engine
