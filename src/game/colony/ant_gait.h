#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pellmoor {

/// Makes a sliding object look like a walking ant. It sits on a child of the object that is moved and changes only
/// itself and what is below it: the legs step by the distance covered, sudden turns are eased, and the ant goes over
/// the nest's mound instead of through it. No rule of the game depends on it.
class AntGait final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AntGait>& type);

private:
  void OnEnable() override { _placed = false; }
  void OnLateFrame() override;

  void Step(float distance);
  void Stand(engine::Vec3 position);
  float GroundHeight(engine::Vec3 point) const;

  /// Ants keep three feet down while the other three swing forward.
  engine::Ref<engine::SceneObject> _legs;
  engine::Ref<engine::SceneObject> _otherLegs;
  engine::Vec3 _moundCenter{0};
  /// The mound's height by distance from its centre: [distance, height] points, outwards.
  std::vector<engine::Vec2> _moundProfile;

  engine::Vec3 _lastPosition{0};
  float _heading = 0;
  float _phase = 0;
  bool _placed = false;
};

}  // namespace Pellmoor
