/*
 * Plays one animator state as a coroutine and watches its layer until the wait can end.
 */
#include "framework/animation/animator_utils.h"

namespace Tovrin::Tools::Extensions::AnimatorUtils {

using namespace engine;

Routine PlayAndWaitAnimationEnd(Ref<Animator> animator, std::string stateName, int layerIndex) {
  const AnimatorName state(stateName);
  animator->Play(state, layerIndex);
  // Without this frame, a layer still reporting its earlier state would end the wait at once.
  co_await NextFrame();
  co_await Until([&] {
    if (!animator) return true;
    const AnimatorStateInfo current = animator->CurrentState(layerIndex);
    return current.normalizedTime >= 1 || !current.IsName(state);
  });
}

}  // namespace Tovrin::Tools::Extensions::AnimatorUtils
