#pragma once

#include "engine/animation/animator.h"

namespace Pellmoor {

/// The bool by which the animator of every panel, offer and timer brings it in and takes it away.
inline constexpr engine::AnimatorName Displayed{"Displayed"};

}  // namespace Pellmoor
