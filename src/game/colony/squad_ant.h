#pragma once

#include "game/colony/forager.h"

namespace Pellmoor {

/// A visiting ant. It lands beside the food, makes one trip, and walks off the field.
class SquadAnt final : public Forager {
public:
  void Init(AntNest& nest);
  void GoEat() { StartRoutine(GoEatRoutine()); }

  /// The pieces that it carries; a stronger ant also eats faster.
  int Strength() const { return _strength; }
  void SetStrength(int strength) { _strength = strength; }

private:
  int Capacity() const override { return _strength; }
  engine::Routine Eat(engine::Ref<engine::SceneObject> piece) override;
  engine::Routine GoEatRoutine();
  engine::Routine Leave();

  int _strength = 1;
};

}  // namespace Pellmoor
