#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

/// Runs the started routines of a run. Components reach it through StartRoutine and StopRoutine.
class Scheduler {
public:
  /// Runs the routine up to its first wait and keeps it for later frames.
  RoutineId Start(const Entity& owner, Routine routine);

  /// A routine that is stopped while it runs goes on to its next wait, and never resumes from there.
  void Stop(RoutineId id);
  void StopAll(const Entity& owner);

  /// Resumes every routine whose wait is over.
  void ResumeDue();

  /// Frees the routines that have ended or were stopped; false when there were none. Never called from inside one.
  bool Sweep();

  int LiveCount() const;

private:
  struct Task {
    RoutineWait wait;
    std::uint64_t suspendedInFrame = 0;
    bool ended = false;
    const Entity* owner = nullptr;
    RoutineId id{};
    Routine routine;
  };

  bool IsDue(Task& task);
  void Resume(Task& task);
  void End(Task& task);

  std::vector<std::unique_ptr<Task>> _tasks;
  std::uint64_t _lastId = 0;
  bool _anyEnded = false;
};

}  // namespace engine
