#pragma once

#include <functional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_override_controller.h"

/// Waiting for an animator's clips, and replacing them by name. The waits run on the main-thread executor, and so go on
/// while the animator's object is inactive.
namespace Tovrin::AnimatorControllerExtensions {

using Action = std::function<void()>;
using Clip = std::shared_ptr<engine::AnimationClip>;
using OverrideController = engine::AnimatorOverrideController;

/// A copy of a controller's overrides, reached by the name of the base clip. The first of a name counts.
struct AnimationClipOverrides {
  /// Null when no clip has the name, or that clip is not overridden.
  Clip Get(std::string_view name) const;
  /// Does nothing when no clip has the name.
  void Set(std::string_view name, Clip clip);

  OverrideController::Overrides pairs;
};

/// Nothing when the layer's state has no clip.
inline std::optional<engine::AnimatorClipInfo> GetCurrentClipInfo(const engine::Animator& animator, int layer) {
  return animator.CurrentClip(layer);
}

/// Calls the action after the whole length of the layer's current clip, in game time; never when there is no clip.
void OnClipFinished(const engine::Animator& animator, int layer, Action action);
inline void OnClipFinished(const engine::Animator& animator, Action action) {
  OnClipFinished(animator, 0, std::move(action));
}

/// Does the same once the layer plays another clip than now. Nothing happens when it plays none now, or the animator
/// is destroyed before the change.
void OnNextClipFinished(const engine::Animator& animator, int layer, Action action);
inline void OnNextClipFinished(const engine::Animator& animator, Action action) {
  OnNextClipFinished(animator, 0, std::move(action));
}

/// A new one, in which nothing is overridden yet. Throws for null.
std::shared_ptr<OverrideController> GetOverrideController(std::shared_ptr<engine::AnimatorController> controller);

/// A name that no base clip has is ignored.
void ReplaceAnimationBy(OverrideController& controller, std::string name, Clip clip);
void ReplaceAllAnimationsBy(OverrideController& controller, const std::vector<std::pair<std::string, Clip>>& clips);
void ReplaceAllAnimationsBy(OverrideController& controller, const Clip& clip);

}  // namespace Tovrin::AnimatorControllerExtensions
