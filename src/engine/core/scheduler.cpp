/*
 * Keeps started routines in the order of their start and resumes the due ones once a frame. Each
 * task owns its outermost routine and a wait record, which whichever nested routine suspends fills
 * in. Ending a task merely marks it, so a routine can be stopped while the list is being walked,
 * and Sweep frees the marked ones later.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

RoutineId Scheduler::Start(const Entity& owner, Routine routine) {
  if (routine.IsDone()) return {};
  Task& task = *_tasks.emplace_back(std::make_unique<Task>());
  task.owner = &owner;
  task.id = static_cast<RoutineId>(++_lastId);
  task.routine = std::move(routine);
  // Tasks live on the heap, so this pointer stays good when the list grows, as it may when one
  // routine starts another.
  task.routine._handle.promise().wait = &task.wait;
  task.wait.resumeAt = task.routine._handle;
  Resume(task);
  return task.id;
}

void Scheduler::Stop(RoutineId id) {
  for (const auto& task : _tasks) {
    if (task->id == id) End(*task);
  }
}

void Scheduler::StopAll(const Entity& owner) {
  for (const auto& task : _tasks) {
    if (task->owner == &owner) End(*task);
  }
}

void Scheduler::ResumeDue() {
  // By index: a routine may start others, which then wait for the next frame.
  for (std::size_t index = 0, count = _tasks.size(); index < count; ++index) {
    Task& task = *_tasks[index];
    if (IsDue(task)) Resume(task);
  }
}

bool Scheduler::IsDue(Task& task) {
  // A routine started or resumed in frame 7 is due in frame 8 at the earliest.
  if (task.ended || task.suspendedInFrame == Time::Frame()) return false;
  switch (task.wait.kind) {
    case RoutineWait::Kind::Frame: return true;
    case RoutineWait::Kind::GameTime: return Time::Now() >= task.wait.until;
    case RoutineWait::Kind::RealTime: return Time::Real() >= task.wait.until;
    case RoutineWait::Kind::Condition: break;
  }
  try {
    // Testing the condition may stop this very routine, so the mark is read again afterwards.
    return task.wait.holds(task.wait.condition) && !task.ended;
  } catch (...) {
    End(task);
    Log::Exception(std::current_exception());
    return false;
  }
}

void Scheduler::Resume(Task& task) {
  task.suspendedInFrame = Time::Frame();
  // Enters the innermost waiting routine; when that one ends, control passes to its caller within
  // this same call.
  task.wait.resumeAt.resume();
  if (!task.routine.IsDone()) return;
  End(task);
  Guarded([&] { task.routine.await_resume(); });
}

void Scheduler::End(Task& task) {
  task.ended = true;
  _anyEnded = true;
}

bool Scheduler::Sweep() {
  if (!std::exchange(_anyEnded, false)) return false;
  // Freeing a routine runs the destructors of its locals, which may start or stop others: put the list in order first.
  std::vector<std::unique_ptr<Task>> ended;
  for (auto& task : _tasks) {
    if (task->ended) ended.push_back(std::move(task));
  }
  std::erase(_tasks, nullptr);
  return true;
}

int Scheduler::LiveCount() const {
  return static_cast<int>(std::count_if(_tasks.begin(), _tasks.end(), [](const auto& task) { return !task->ended; }));
}

}  // namespace engine
