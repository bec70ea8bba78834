#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/event.h"

namespace engine {

/// Another controller's states and transitions, with some of its clips replaced.
class AnimatorOverrideController final : public AnimatorController {
public:
  /// Pairs of a base clip and the clip that plays in its place; the second is empty where the base clip plays.
  using Overrides = std::vector<std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>>;

  static void Describe(TypeBuilder<AnimatorOverrideController>& type);

  AnimatorOverrideController() = default;
  /// Throws when `base` is empty.
  explicit AnimatorOverrideController(std::shared_ptr<AnimatorController> base);
  void OnLoaded(const Data& data) override;

  const std::shared_ptr<AnimatorController>& Base() const { return _base; }

  /// One pair for each clip of the base controller, in the order of its states.
  const Overrides& GetOverrides() const { return _overrides; }

  /// Takes over the pairs whose first clip is one of the base controller's. Animators that play this controller go on
  /// where they are, with the new clips; one that a clip does not fit logs that and keeps the clips that it had.
  void ApplyOverrides(const Overrides& overrides);

  Event<> OnClipsChanged;

private:
  void Wrap(std::shared_ptr<AnimatorController> base);

  std::shared_ptr<AnimatorController> _base;
  std::vector<AnimatorLayer> _baseLayers;
  Overrides _overrides;
};

}  // namespace engine
