#include "engine/platform/disk_thread.h"

#include <system_error>

#include "engine/core/runtime.h"

namespace engine {

DiskThread::DiskThread() {
  // The thread of the latest run, for as long as it lives.
  static std::mutex mutex;
  static std::weak_ptr<Shared> latest;
  {
    const std::scoped_lock lock(mutex);
    _shared->former = std::exchange(latest, _shared);
  }
  try {
    MakeThread();
  } catch (const std::system_error&) {
    // The next piece tries again.
  }
}

DiskThread::~DiskThread() { _shared->End(_thread); }

bool DiskThread::WaitUntilDone(Clock::time_point deadline) {
  return State<DiskThread>()._shared->WaitUntilIdle(deadline);
}

void DiskThread::Give(std::function<void()> work, std::function<void()> answer) {
  const std::uint64_t id = ++_lastId;
  _answers.emplace(id, std::move(answer));
  {
    const std::scoped_lock lock(_shared->mutex);
    _shared->waiting.push_back({.id = id, .work = std::move(work), .given = Clock::now()});
  }
  _shared->changed.notify_all();
  if (_poll == Subscription{}) _poll = Runtime::Current().On(FrameStage::Poll).Add([this] { Deliver(); });
  if (_thread.joinable()) return;
  try {
    MakeThread();
  } catch (const std::system_error&) {
    // Tried again with the next piece.
  }
}

void DiskThread::Deliver() {
  std::vector<std::uint64_t> done;
  {
    const std::scoped_lock lock(_shared->mutex);
    done.swap(_shared->done);
  }
  for (const std::uint64_t id : done) {
    if (auto answer = _answers.extract(id)) Guarded(answer.mapped());
  }
  if (_answers.empty()) Runtime::Current().On(FrameStage::Poll).Remove(std::exchange(_poll, {}));
}

void DiskThread::MakeThread() {
  _thread = std::jthread([shared = _shared](const std::stop_token& stop) { Serve(shared, stop); });
}

void DiskThread::Serve(const std::shared_ptr<Shared>& shared, const std::stop_token& stop) {
  // Two runs' pieces on one file at once could leave it torn.
  if (const auto former = shared->former.lock()) {
    std::unique_lock lock(former->mutex);
    former->changed.wait(lock, [&former] { return former->Idle(); });
  }
  shared->former.reset();

  // What a piece holds goes on this thread, where it may wait for the disk too.
  const auto work = [](Piece& piece) { std::exchange(piece.work, nullptr)(); };
  shared->Serve(stop, work, [&shared](const Piece& piece) { shared->done.push_back(piece.id); });
}

}  // namespace engine
