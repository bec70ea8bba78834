#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace Pellmoor {

/// Lasts for a span of game time, and shows in each of its frames the share that is left, starting with 1.
engine::Routine CountDown(double seconds, std::function<void(float share)> show);

}  // namespace Pellmoor
