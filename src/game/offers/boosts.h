#pragma once

#include "engine/scene/component.h"
#include "game/values/variables.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace Pellmoor {

class AntNest;
class HoleFxController;

/// The double-money reward: deliveries pay more for a minute of game time. A second reward within that minute adds to
/// the multiplier (2, 4, 6...) and starts the minute anew.
class MoneyMultiplier final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<MoneyMultiplier>& type);

  void MultiplyGain(int multiplier);

private:
  void OnStart() override;
  engine::Routine MultiplyGainDuringX(float duration);

  /// 0 while no boost runs.
  int _multiplier = 0;
  engine::Ref<HoleFxController> _holeFxController;
  engine::Ref<AntNest> _antNest;
};

/// The double-speed reward: workers walk faster, and leave a trail, for a minute of game time. It stacks like the
/// money boost.
class SpeedMultiplier final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<SpeedMultiplier>& type);

  void MultiplySpeed(int multiplier);

private:
  void OnStart() override;
  engine::Routine MultiplySpeedDuringX(float duration);

  /// Shared with every worker; 1 is the normal pace.
  std::shared_ptr<IntVariable> _speedMultiplier;
  engine::Ref<AntNest> _antNest;
  engine::Ref<engine::Image> _fillImage;
  engine::Ref<engine::Animator> _uiSpeedTimerAnimator;
};

/// The squad reward: extra ants land beside the food for one trip.
class AntsSquad final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AntsSquad>& type);

  void AntsSquadStart();
  void SpawnSquad();
};

}  // namespace Pellmoor
