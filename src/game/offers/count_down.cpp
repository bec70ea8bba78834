/*
 * Reports, frame by frame, the share of a time span that is left. With 2 seconds and frames of
 * 0.5, it shows 1, 0.75, 0.5 and 0.25; a span of zero or less ends without a call, so nothing is
 * divided by zero.
 */
#include "game/offers/count_down.h"

#include "engine/core/time.h"

namespace Pellmoor {

// The callback is taken by value because the coroutine needs it after the caller's temporary is
// gone.
engine::Routine CountDown(double seconds, std::function<void(float share)> show) {
  for (double remaining = seconds; remaining > 0; remaining -= engine::Time::Delta()) {
    show(static_cast<float>(remaining / seconds));
    co_await engine::NextFrame();
  }
}

}  // namespace Pellmoor
