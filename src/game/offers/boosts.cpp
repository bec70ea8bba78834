/*
 * Turns the rewards announced on the hub into boosts. The two timed ones work alike: a reward
 * stops the routine under way, raises the multiplier and starts a new routine, which shows the
 * countdown and puts the normal state back at its end. A stopped routine never gets that far, so
 * the reset is left to the last one started. The squad keeps no state and just asks the nest for
 * its ants.
 */
#include "game/offers/boosts.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/colony/ant_nest.h"
#include "game/colony/hole_fx_controller.h"
#include "game/common/displayed.h"
#include "game/offers/count_down.h"
#include "game/offers/reward_event.h"

namespace Pellmoor {

using namespace engine;

namespace {

constexpr int BoostMultiplier = 2;
constexpr float BoostSeconds = 60;

}  // namespace

void MoneyMultiplier::Describe(TypeBuilder<MoneyMultiplier>& type) {
  type.Field("_holeFxController", &MoneyMultiplier::_holeFxController).Field("_antNest", &MoneyMultiplier::_antNest);
}

void MoneyMultiplier::OnStart() {
  RewardEvent::Hub().OnDoubleMoneyReward.Add(this, [this](auto&) { MultiplyGain(BoostMultiplier); });
}

void MoneyMultiplier::MultiplyGain(int multiplier) {
  // Without this, the countdown of an earlier reward would still run out at its own time and end
  // the prolonged boost early.
  StopAllRoutines();
  _multiplier += multiplier;
  _antNest->SetMultiplier(_multiplier);
  StartRoutine(MultiplyGainDuringX(BoostSeconds));
}

Routine MoneyMultiplier::MultiplyGainDuringX(float duration) {
  _holeFxController->SetIsBonused(true);
  _holeFxController->SetText("x" + std::to_string(_multiplier));

  Routine boost = CountDown(duration, [this](float left) { _holeFxController->SetCoolDownFill(left); });
  co_await boost;

  // CountDown stops without showing 0, so the fill is emptied here.
  _holeFxController->SetCoolDownFill(0);
  _holeFxController->SetIsBonused(false);
  // The sum restarts from 0, so that the next reward gives 2 again, while the nest gets 1 as its
  // normal factor.
  _multiplier = 0;
  _antNest->SetMultiplier(1);
}

void SpeedMultiplier::Describe(TypeBuilder<SpeedMultiplier>& type) {
  type.Field("_speedMultiplier", &SpeedMultiplier::_speedMultiplier)
      .Field("_antNest", &SpeedMultiplier::_antNest)
      .Field("_fillImage", &SpeedMultiplier::_fillImage)
      .Field("_uiSpeedTimerAnimator", &SpeedMultiplier::_uiSpeedTimerAnimator);
}

void SpeedMultiplier::OnStart() {
  if (!_speedMultiplier) throw std::logic_error("SpeedMultiplier has no _speedMultiplier");
  // MultiplySpeed takes 1 to mean that no boost runs, so the shared value must start there.
  _speedMultiplier->Value = 1;
  RewardEvent::Hub().OnDoubleSpeedReward.Add(this, [this](auto&) { MultiplySpeed(BoostMultiplier); });
}

void SpeedMultiplier::MultiplySpeed(int multiplier) {
  StopAllRoutines();
  int& shared = _speedMultiplier->Value;
  // The first reward replaces the normal 1 and later ones add to it: 1 becomes 2, then 4. Adding
  // at once would give 3.
  shared = shared == 1 ? multiplier : shared + multiplier;
  StartRoutine(MultiplySpeedDuringX(BoostSeconds));
}

Routine SpeedMultiplier::MultiplySpeedDuringX(float duration) {
  _antNest->ActiveSpeedTrail();
  _uiSpeedTimerAnimator->SetBool(Displayed, true);

  Routine boost = CountDown(duration, [this](float left) { _fillImage->SetFillAmount(left); });
  co_await boost;

  _antNest->StopSpeedTrail();
  _uiSpeedTimerAnimator->SetBool(Displayed, false);
  _speedMultiplier->Value = 1;
}

void AntsSquad::Describe(TypeBuilder<AntsSquad>& type) { type.Operation("SpawnSquad", &AntsSquad::SpawnSquad); }

void AntsSquad::AntsSquadStart() {
  RewardEvent::Hub().OnAntsSquadReward.Add(this, [this](auto&) { SpawnSquad(); });
}

void AntsSquad::SpawnSquad() { Ref(Scenes::Find<AntNest>())->SpawnSquadAnt(); }

}  // namespace Pellmoor
