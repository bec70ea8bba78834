/*
 * Takes an ant through one trip for food: it appears, gathers, walks home and delivers, and the
 * nest is told when it becomes busy and when it is free again.
 */
#include "game/colony/ant.h"

#include "engine/assets/type_builder.h"
#include "engine/core/time.h"
#include "game/colony/ant_nest.h"

namespace Pellmoor {

using namespace engine;

void Ant::Describe(TypeBuilder<Ant>& type) {
  type.Field("_speedTrail", &Ant::_speedTrail).Field("_speedMultiplier", &Ant::_speedMultiplier);
}

void Ant::Init(AntNest& nest) {
  _nest = &nest;
  if (HackSpawn) PopUp();
}

void Ant::SetBusy(bool busy) {
  _busy = busy;
  busy ? _nest->BecomeBusy(*this) : _nest->BecomeFree(*this);
}

int Ant::Recall() {
  if (!_busy) return 0;
  HackSpawn = false;
  SetBusy(false);
  return Abandon();
}

float Ant::WalkingSpeed() const { return Forager::WalkingSpeed() * static_cast<float>(_speedMultiplier->Value); }

Routine Ant::GoEatRoutine() {
  const std::optional<FoodPiece> nearest = FindClosestFoodPiece();
  // Leaves before SetBusy, so an ant that finds no food stays free.
  if (!nearest) co_return;

  SetBusy(true);
  // The end of a trip and a recall both clear the flag, so the next trip starts by climbing out at
  // the food.
  if (HackSpawn) {
    PopUp();
  } else {
    co_await ClimbOut(OnGround(nearest->place));
  }
  co_await Gather();
  co_await WalkHome();
  co_await Deliver();
  HackSpawn = false;
  SetBusy(false);
}

Routine Ant::Eat(Ref<SceneObject> piece) {
  const Vec3 whole = piece ? piece->LocalScale() : Vec3(0);
  const float duration = EatingDuration;
  // The piece may vanish between two frames, so it is checked in each round. With a duration of 2
  // and 0.5 left, it has a quarter of its scale.
  for (float left = duration; left > 0 && piece; left -= Time::Delta()) {
    piece->SetLocalScale(whole * (left / duration));
    co_await NextFrame();
  }
  if (piece) piece->SetLocalScale(whole * CarriedScale);
}

}  // namespace Pellmoor
