#include "engine/platform/store_thread.h"

#include <system_error>

namespace engine {
namespace {

std::string ProblemOf(const std::exception_ptr& error) {
  std::string problem = MessageOf(error);
  // The player is told of every failure, also of one that gives no reason.
  return problem.empty() ? "an error that gave no reason" : problem;
}

}  // namespace

StoreThread::StoreThread(std::shared_ptr<PreferenceStore> store) : _shared(std::make_shared<Shared>(std::move(store))) {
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

void StoreThread::Start(StoreWork work) {
  if (!_thread.joinable()) MakeThread();
  {
    const std::scoped_lock lock(_shared->mutex);
    _shared->work = std::move(work);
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

bool StoreThread::WaitUntil(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(_shared->mutex);
  return _shared->changed.wait_until(lock, deadline, [this] { return _shared->Idle(); });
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
    shared->busy = true;
    lock.unlock();
    Answer answer = Do(*shared, work);
    lock.lock();
    shared->busy = false;
    shared->answer = std::move(answer);
    shared->changed.notify_all();
  }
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
