/*
 * Keeps queues that any thread may fill and that the main thread empties in its frame, late-frame,
 * fixed-step and focus callbacks. Enqueue stores the work and then sees to it that an executor
 * exists. The queues live in State<Shared> and not in the component, so work queued while there is
 * no executor waits for the next one.
 */
#include "framework/threading/main_thread_executor.h"

#include <atomic>
#include <iterator>
#include <mutex>
#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/core/state.h"
#include "framework/time/sequence.h"

using namespace engine;

namespace Tovrin::Tools::Engine {
namespace {

/// Work waiting for the main thread. Finding it empty takes no lock.
template <class Work>
class Queue {
public:
  void Append(Work work) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(work));
    // Both changes of the flag happen under the lock, so it cannot stay true while work is
    // waiting.
    _isEmpty = false;
  }

  void MoveTo(std::vector<Work>& batch) {
    // Work that is appended just after this look is not lost, only left for the next call.
    if (_isEmpty) return;
    const std::lock_guard lock(_mutex);
    std::move(_waiting.begin(), _waiting.end(), std::back_inserter(batch));
    _waiting.clear();
    _isEmpty = true;
  }

  void CopyTo(std::vector<Work>& batch) {
    const std::lock_guard lock(_mutex);
    batch.insert(batch.end(), _waiting.begin(), _waiting.end());
  }

private:
  std::mutex _mutex;
  std::vector<Work> _waiting;
  std::atomic<bool> _isEmpty = true;
};

struct Shared {
  Queue<MainThreadExecutor::Action> frame, lateFrame, fixedStep;
  Queue<MainThreadExecutor::FocusHandler> nextFocus, eachFocus;
  /// What other threads, which may not touch the handle, know of `instance`.
  std::atomic<bool> hasInstance = false;
  Ref<MainThreadExecutor> instance;
  // Never cleared once set: it tells that an executor was made at some time, not that there is one
  // now.
  bool alreadyInstantiate = false;
};

template <class Work>
void Enqueue(Queue<Work>& queue, Work work) {
  if (!work) throw std::invalid_argument("action");
  queue.Append(std::move(work));
  if (State<Shared>().hasInstance) return;
  if (Runtime& runtime = Runtime::Current(); runtime.IsMainThread()) {
    MainThreadExecutor::initEngineThread(true);
  } else {
    // Several threads may post this before the first call runs. The later calls find the instance
    // and return.
    runtime.Post([] { MainThreadExecutor::initEngineThread(true); });
  }
}

void Drain(Queue<MainThreadExecutor::Action>& queue, std::vector<MainThreadExecutor::Action>& batch) {
  // The work leaves the queue before it runs, so no lock is held and an action may queue another
  // without a deadlock.
  queue.MoveTo(batch);
  for (const auto& action : batch) Guarded(action);
  batch.clear();
}

// `visible` counts only for the call that makes the object; an existing one keeps its flags.
MainThreadExecutor& Instance(bool visible) {
  MainThreadExecutor::initEngineThread(visible);
  return *State<Shared>().instance;
}

}  // namespace

void MainThreadExecutor::ExecuteInUpdate(Action action) { Enqueue(State<Shared>().frame, std::move(action)); }

void MainThreadExecutor::ExecuteInLateFrame(Action action) { Enqueue(State<Shared>().lateFrame, std::move(action)); }

void MainThreadExecutor::ExecuteInFixedStep(Action action) {
  if (action) Enqueue(State<Shared>().fixedStep, std::move(action));
}

void MainThreadExecutor::ExecuteOnFocusChange(FocusHandler action) {
  Enqueue(State<Shared>().nextFocus, std::move(action));
}

void MainThreadExecutor::ExecuteOnEachFocusChange(FocusHandler action) {
  Enqueue(State<Shared>().eachFocus, std::move(action));
}

void MainThreadExecutor::ExecuteCoroutine(Routine routine) {
  // A std::function must be copyable, which the shared pointer ensures without copying the
  // routine. Moving the routine out is sound because a queued action runs once.
  ExecuteInUpdate(
      [held = std::make_shared<Routine>(std::move(routine))] { Instance(true).StartRoutine(std::move(*held)); });
}

void MainThreadExecutor::StartCoroutine(Routine routine) { Instance(false).StartRoutine(std::move(routine)); }

void MainThreadExecutor::StartSequence(const Sequence& sequence, int numberOfRepeat, float initialDelay,
                                       float repeateRate) {
  sequence.RunOn(Instance(false), initialDelay, repeateRate, numberOfRepeat);
}

void MainThreadExecutor::StopAllCoroutine() {
  // Makes no executor just to stop it. Routines still queued by ExecuteCoroutine are not reached
  // and start later.
  if (const auto instance = State<Shared>().instance) instance->StopAllRoutines();
}

void MainThreadExecutor::initEngineThread(bool visible) {
  Shared& shared = State<Shared>();
  if (shared.instance) return;
  // Set before the component is added, so that an OnCreate called from within Add does not make a
  // second object while `instance` is still empty.
  shared.alreadyInstantiate = true;
  SceneObject& object = SceneObject::Create("MainThreadExecuter");
  if (!visible) object.SetFlags(HideFlags::HideAndDontSave);
  object.KeepOnSceneLoad();
  shared.instance = &object.Add<MainThreadExecutor>();
  shared.hasInstance = true;
}

void MainThreadExecutor::OnCreate() {
  if (!State<Shared>().alreadyInstantiate) initEngineThread(true);
}

void MainThreadExecutor::OnDisable() {
  Shared& shared = State<Shared>();
  // Only the registered executor may clear the handle; another one that is disabled leaves it
  // alone. Once it is cleared, the next Enqueue makes a new executor.
  if (shared.instance.Get() != this) return;
  shared.instance = {};
  shared.hasInstance = false;
}

void MainThreadExecutor::OnFixedStep() { Drain(State<Shared>().fixedStep, _batch); }

// Should there be two executors, the first to get here takes all the waiting actions, so each
// still runs once.
void MainThreadExecutor::OnFrame() { Drain(State<Shared>().frame, _batch); }

void MainThreadExecutor::OnLateFrame() { Drain(State<Shared>().lateFrame, _batch); }

void MainThreadExecutor::OnFocus(bool hasFocus) {
  Shared& shared = State<Shared>();
  // Every executor hears of the change, and the handlers must hear of it once.
  if (shared.instance && shared.instance.Get() != this) return;
  std::vector<FocusHandler> handlers;
  // Moving empties the one-time queue, while copying leaves the lasting handlers for the next
  // change. Handlers registered during the loop go to the queues and not to this list.
  shared.nextFocus.MoveTo(handlers);
  shared.eachFocus.CopyTo(handlers);
  for (const FocusHandler& handler : handlers) Guarded([&] { handler(hasFocus); });
}

}  // namespace Tovrin::Tools::Engine
