#include "engine/platform/store_thread.h"

namespace engine {

StoreThread::~StoreThread() {
  if (!_thread.joinable()) return;
  _thread.request_stop();
  _thread.join();
}

void StoreThread::Start(StoreWork work) {
  {
    const std::scoped_lock lock(_mutex);
    _work = std::move(work);
    _answer.reset();
  }
  if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  _changed.notify_all();
}

std::optional<StoreThread::Answer> StoreThread::TakeAnswer() {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_answer, std::nullopt);
}

void StoreThread::Wait() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_busy && !_work; });
}

void StoreThread::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_changed.wait(lock, stop, [this] { return _work.has_value(); })) {
    const StoreWork work = *std::exchange(_work, std::nullopt);
    _busy = true;
    lock.unlock();
    Answer answer;
    {
      HeldLines held;
      try {
        if (!work.changes.empty()) _store.Commit(work.changes);
        if (work.sync) _store.Sync();
        answer.saved = true;
        if (work.backup) _store.RefreshBackup();
      } catch (...) {
        answer.problem = MessageOf(std::current_exception());
      }
      answer.lines = held.Take();
    }
    lock.lock();
    _busy = false;
    _answer = std::move(answer);
    _changed.notify_all();
  }
}

}  // namespace engine
