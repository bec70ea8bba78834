#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pellmoor {

class Forager;

/// Makes an object that slides along straight lines look like a walking ant. The legs step by the distance covered,
/// sudden turns are eased, and the ant goes over the nest's mound instead of through it. A forager also curves out into
/// a lane of its own, because all head for the same nearest piece and would walk through one another. As the
/// colony grows its ants are shown smaller and further apart, so that a hundred are a swarm and not a heap.
///
/// It sits on a child of the object that is moved, changes only itself and what is below it, and works only in frames
/// that are drawn: no rule of the game depends on it.
class AntGait final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AntGait>& type);

private:
  /// Where the ant is shown: a point on the flat ground, and radians about the upright.
  struct Stance {
    engine::Vec3 position{0};
    float heading = 0;
  };

  void OnCreate() override;

  void Pose();
  /// From 0 in a small colony to 1 in the largest.
  float Crowding() const;
  Stance WantedStance(float crowding) const;
  void Step(float strides);
  void Stand();
  float MoundHeight(engine::Vec3 point) const;

  /// Ants keep three feet down while the other three swing forward.
  engine::Ref<engine::SceneObject> _legs;
  engine::Ref<engine::SceneObject> _otherLegs;
  engine::Vec3 _moundCenter{0};
  /// The mound's height by distance from its centre: [distance, height] points, outwards.
  std::vector<engine::Vec2> _moundProfile;

  engine::Ref<Forager> _forager;
  /// How far to its right it swings on a long walk, how far to one side of a piece it stands, and how far back.
  float _lane = 0;
  float _elbowRoom = 0;
  float _standOff = 0;
  Stance _stance;
  float _phase = 0;
  double _posedAt = -1;
};

}  // namespace Pellmoor
