#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace Tovrin::Tools::Extensions::AnimatorUtils {

/// Plays a state from its start, and ends when that has played through, the layer has left it or the animator is gone.
engine::Routine PlayAndWaitAnimationEnd(engine::Ref<engine::Animator> animator, std::string stateName,
                                        int layerIndex = 0);

}  // namespace Tovrin::Tools::Extensions::AnimatorUtils
