/*
 * Moves both clocks on once a frame and turns the game time gained into whole fixed steps,
 * carrying the remainder over.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/device.h"
#include "engine/platform/host.h"

namespace engine {

constexpr double LongestStep = 1.0 / 3;
constexpr double MostFixedStepsInAFrame = 100;

std::int64_t Time::WallClockMs() { return Platform().device->WallClockMs(); }

std::int64_t Time::LocalClockMs() { return WallClockMs() + Platform().device->TimeZoneOffsetMs(); }

int Time::Advance(double realSeconds) {
  const double gameSeconds = std::min(realSeconds, LongestStep) * _scale;
  ++_frame;
  _real += realSeconds;
  _now += gameSeconds;
  _realDelta = static_cast<float>(realSeconds);
  _delta = static_cast<float>(gameSeconds);

  if (_fixedStep <= 0) return 0;
  _unstepped += gameSeconds;
  // With nothing carried in, a 1 s frame at scale 1 gains 1/3 s: at 0.02 s a step that is 16
  // steps, with about 0.013 s left.
  const double steps = std::floor(_unstepped / _fixedStep);
  _unstepped -= steps * _fixedStep;
  // Steps above the cap are dropped, not postponed, since their time is already subtracted.
  return static_cast<int>(std::min(steps, MostFixedStepsInAFrame));
}

}  // namespace engine
