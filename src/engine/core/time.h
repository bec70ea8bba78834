#pragma once

#include <cstdint>

#include "engine/core/state.h"

namespace engine {

/// The clocks of a run, in seconds since its start. Both stand still within a frame. Game time is real time
/// multiplied by the time scale, and one frame advances it by at most a third of a real second.
class Time {
public:
  static double Now() { return State<Time>()._now; }
  static double Real() { return State<Time>()._real; }

  /// How far this frame advanced the game clock, and the real one.
  static float Delta() { return State<Time>()._delta; }
  static float RealDelta() { return State<Time>()._realDelta; }

  /// The number of the current frame; 0 before the first.
  static std::uint64_t Frame() { return State<Time>()._frame; }

  /// A new scale counts from the next frame. A negative scale is taken as 0.
  static float Scale() { return State<Time>()._scale; }
  static void SetScale(float scale) { State<Time>()._scale = scale > 0 ? scale : 0; }

  /// The game time between two fixed steps. With a step of 0 there are none.
  static float FixedStep() { return State<Time>()._fixedStep; }
  static void SetFixedStep(float seconds) { State<Time>()._fixedStep = seconds; }

  /// The device's calendar clock in Unix milliseconds. The player can set it, so it may jump either way.
  static std::int64_t WallClockMs();

  /// The wall clock shifted into the device's time zone.
  static std::int64_t LocalClockMs();

private:
  friend class Runtime;

  /// Begins a frame and gives the number of fixed steps that are due in it.
  int Advance(double realSeconds);

  double _now = 0;
  double _real = 0;
  double _unstepped = 0;
  float _delta = 0;
  float _realDelta = 0;
  float _scale = 1;
  float _fixedStep = 0.02f;
  std::uint64_t _frame = 0;
};

}  // namespace engine
