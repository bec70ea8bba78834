#pragma once

#include "engine/scene/component.h"
#include "game/colony/unclaimed_pieces.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Pellmoor {

class AntNest;

/// The height of the plane on which ants walk.
inline constexpr float GroundHeight = -2;

/// What a worker and a squad ant do alike: walk to the nearest pieces, stack them on their backs, carry them home.
///
/// Its animator has the bools "Eating" and "InHole", the float "Speed" and, on layer 2, the state "Moorpell", in which
/// an ant pops up out of nowhere. The climb out of the hole must end with AntAnimatorEvent::AntIsUp.
///
/// A piece that it has claimed reaches the nest's count even if its object is destroyed on the way, so that the stage
/// can always be finished.
class Forager : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<Forager>& type);

  float Speed() const { return _speed; }
  void SetSpeed(float speed);
  bool Busy() const { return _busy; }
  /// The number of workers in its nest.
  int ColonySize() const;

  /// How long its present or last walk is, and how much of that is left.
  struct Walk {
    float length = 0;
    float left = 0;
  };
  Walk CurrentWalk() const { return _walk; }

  /// The nearest unclaimed piece, if any.
  std::optional<FoodPiece> FindClosestFoodPiece() const;
  /// Delivers what it carries to the nest.
  void CollectCargo();
  /// Destroys what it carries.
  void RemoveCargo();

  void PlaySpeedUpFx();
  void PlayStrengthUpFx();

  /// It is out of the hole.
  bool IsUp = false;

protected:
  static constexpr float CarriedScale = 0.9f;

  /// The ground that it covers in a second on its way to the food and back.
  virtual float WalkingSpeed() const { return _goBackSpeedPercent * _speed; }
  virtual int Capacity() const = 0;
  /// Shrinks the piece away, and leaves it at the size at which it is carried.
  virtual engine::Routine Eat(engine::Ref<engine::SceneObject> piece) = 0;

  static engine::Vec3 OnGround(engine::Vec2 place) { return {place.x, GroundHeight, place.y}; }

  void PopUp();
  engine::Routine ClimbOut(engine::Vec3 towards);
  engine::Routine Gather();
  engine::Routine WalkHome();
  engine::Routine Deliver();
  /// Ends the trip where it is, and gives the number of claimed pieces that will not arrive.
  int Abandon();

  engine::Ref<AntNest> _nest;
  bool _busy = false;

private:
  engine::Routine WalkTo(engine::Vec3 target, float reach, float stopShortBy);
  engine::Routine Fetch(FoodPiece piece);
  void Load(engine::Ref<engine::SceneObject> piece);

  engine::Ref<engine::SceneObject> _cargoContainer;
  engine::Ref<engine::ParticleSystem> _speedUpFx;
  engine::Ref<engine::ParticleSystem> _strengthUpFx;
  engine::Ref<engine::Animator> _animator;
  /// The share of its speed at which it walks, out as well as back.
  float _goBackSpeedPercent = 0.7f;
  float _speed = 1;
  Walk _walk;
  std::vector<engine::Ref<engine::SceneObject>> _piecesOfFoodHarvested;
  /// The piece that it has claimed and not loaded yet.
  std::optional<engine::Ref<engine::SceneObject>> _fetching;
};

/// Passes the events of an ant's animations on to the ant above it.
class AntAnimatorEvent final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AntAnimatorEvent>& type);

  void AntIsUp() { _ant->IsUp = true; }

private:
  void OnCreate() override { _ant = Owner().FindAbove<Forager>(); }

  engine::Ref<Forager> _ant;
};

}  // namespace Pellmoor
