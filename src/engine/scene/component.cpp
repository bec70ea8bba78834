/*
 * Turns changes to a component's flags into callbacks and scheduler calls. Enabling or disabling
 * recomputes whether the component is live, and OnEnable or OnDisable follows just when the result
 * differs from the stored one. Routines go to the shared Scheduler with the component as their
 * owner; a doomed component gets no new ones.
 */
#include "engine/scene/component.h"

#include "engine/assets/type_builder.h"
#include "engine/core/scheduler.h"
#include "engine/core/state.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Routine CallAfter(double seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::Describe(TypeBuilder<Component>& type) {
  type.Field("order", &Component::_order)
      .Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
      .Operation("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshLive();
}

void Component::RefreshLive() {
  const bool live = _created && _enabled && _owner->IsActiveInScene() && !IsDoomed();
  // The new state is stored before the callback runs, so a SetEnabled call made inside OnEnable or
  // OnDisable compares with it and does not repeat the same callback.
  if (std::exchange(_live, live) == live) return;
  if (live) State<World>().Enlist(*this);
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::SetCalledIn(Phase phase, bool called) {
  const int bit = 1 << static_cast<int>(phase);
  // LateFrame has the value 2, so its bit is 4: switching it off turns 0b111 into 0b011.
  _wantedPhases = static_cast<std::uint8_t>(called ? _wantedPhases | bit : _wantedPhases & ~bit);
  if (called && _live && _started) State<World>().Enlist(*this);
}

void Component::Destroy() {
  if (IsDoomed()) return;
  Doom();
  StopAllRoutines();
  State<World>().RemoveAtEndOfFrame(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
  if (IsDoomed()) return {};
  if (!_owner->IsActiveInScene()) {
    Log::Error("A routine cannot start on \"" + _owner->Name() + "\", which is inactive");
    return {};
  }
  _mayHaveRoutines = true;
  return State<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) { State<Scheduler>().Stop(routine); }

void Component::StopAllRoutines() {
  if (std::exchange(_mayHaveRoutines, false)) State<Scheduler>().StopAll(*this);
}

RoutineId Component::RunAfter(double seconds, std::function<void()> action) {
  return StartRoutine(CallAfter(seconds, std::move(action)));
}

}  // namespace engine
