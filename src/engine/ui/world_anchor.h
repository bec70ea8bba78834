#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Keeps an interface object over a point of the 3D scene: a badge above the nest, a bubble above an ant.
/// It is hidden while its target is inactive, gone or behind the camera, and follows only while it can be seen.
class WorldAnchor final : public Widget {
public:
  static void Describe(TypeBuilder<WorldAnchor>& type);

  void HandDown(Inherited& inherited) override;

private:
  Ref<SceneObject> _target;
  /// From the target, along the world's axes.
  Vec3 _offset{0};
};

}  // namespace engine
