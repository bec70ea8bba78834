#include "engine/core/routine.h"

#include "engine/core/time.h"

namespace engine {

// Thirty frames of 1/60 s must make half a second, whichever way their sum was rounded.
constexpr double Tolerance = 1e-7;

void Seconds::await_suspend(Routine::Handle routine) const {
  *routine.promise().wait = {routine, RoutineWait::Kind::GameTime, Time::Now() + seconds * (1 - Tolerance)};
}

void RealSeconds::await_suspend(Routine::Handle routine) const {
  *routine.promise().wait = {routine, RoutineWait::Kind::RealTime, Time::Real() + seconds * (1 - Tolerance)};
}

}  // namespace engine
