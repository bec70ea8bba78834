#include "game/colony/forager.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "game/colony/ant_nest.h"

namespace Pellmoor {

using namespace engine;

namespace {

constexpr AnimatorName Eating{"Eating"};
constexpr AnimatorName InHole{"InHole"};
constexpr AnimatorName Pace{"Speed"};
constexpr AnimatorName PoppingUp{"Moorpell"};
constexpr int PoppingUpLayer = 2;

constexpr float HoleRadius = 1.15f;
constexpr float ReachOfHole = HoleRadius * 1.05f;
constexpr float ReachOfPiece = 0.7f;
constexpr float CargoSpacing = 0.4f;

constexpr double DivingIn = 1.1;
constexpr double RestAfterDelivery = 1.29;

Vec3 DirectionOf(Vec3 way) { return way == Vec3(0) ? way : glm::normalize(way); }

}  // namespace

void Forager::Describe(TypeBuilder<Forager>& type) {
  type.Field("_cargoContainer", &Forager::_cargoContainer)
      .Field("_speedUpFx", &Forager::_speedUpFx)
      .Field("_strengthUpFx", &Forager::_strengthUpFx)
      .Field("_goBackSpeedPercent", &Forager::_goBackSpeedPercent)
      .Field("_animator", &Forager::_animator);
}

void Forager::SetSpeed(float speed) {
  _speed = speed;
  _animator->SetFloat(Pace, speed * 0.93f + 0.5f);
}

int Forager::ColonySize() const { return _nest ? _nest->AntCount() : 0; }

std::optional<FoodPiece> Forager::FindClosestFoodPiece() const {
  return _nest->PiecesToEat.Nearest(Owner().Position());
}

void Forager::CollectCargo() { _nest->AddFood(static_cast<int>(_piecesOfFoodHarvested.size())); }

void Forager::RemoveCargo() {
  for (const Ref<SceneObject>& piece : _piecesOfFoodHarvested) {
    if (piece) piece->Destroy();
  }
  _piecesOfFoodHarvested.clear();
}

void Forager::PlaySpeedUpFx() { _speedUpFx->Play(); }
void Forager::PlayStrengthUpFx() { _strengthUpFx->Play(); }

void Forager::PopUp() {
  IsUp = true;
  _animator->SetBool(InHole, false);
  _animator->Play(PoppingUp, PoppingUpLayer);
}

Routine Forager::ClimbOut(Vec3 towards) {
  const Vec3 hole = _nest->Owner().Position();
  Owner().LookAt(towards);
  Owner().SetPosition(hole + DirectionOf(towards - hole) * HoleRadius);
  IsUp = false;
  _animator->SetBool(InHole, false);
  co_await Until([this] { return IsUp; });
}

Routine Forager::Gather() {
  while (std::ssize(_piecesOfFoodHarvested) < Capacity()) {
    const std::optional<FoodPiece> piece = _nest->PiecesToEat.ClaimNearest(Owner().Position());
    if (!piece) break;
    co_await Fetch(*piece);
    co_await NextFrame();
  }
}

Routine Forager::Fetch(FoodPiece piece) {
  _fetching = piece.object;
  co_await WalkTo(OnGround(piece.place), ReachOfPiece, 0);
  _animator->SetBool(Eating, true);
  co_await Eat(piece.object);
  _animator->SetBool(Eating, false);
  _fetching.reset();
  Load(piece.object);
}

void Forager::Load(Ref<SceneObject> piece) {
  if (piece && !piece->IsDoomed()) {
    piece->SetParent(_cargoContainer.Get(), Keep::Local);
    piece->SetLocalPosition(Up * (static_cast<float>(_piecesOfFoodHarvested.size()) * CargoSpacing));
  }
  _piecesOfFoodHarvested.push_back(piece);
}

Routine Forager::WalkHome() { return WalkTo(_nest->Owner().Position(), ReachOfHole, HoleRadius); }

/// Walks until it is within `reach` of the target. A step that would pass the target ends `stopShortBy` before it.
Routine Forager::WalkTo(Vec3 target, float reach, float stopShortBy) {
  SceneObject& body = Owner();
  body.LookAt(target);
  const Vec3 direction = DirectionOf(target - body.Position());
  const float distance = glm::distance(body.Position(), target);
  for (float left = distance; left > reach;) {
    const float step = WalkingSpeed() * Time::Delta();
    left = step > left ? stopShortBy : left - step;
    body.SetPosition(target - direction * left);
    _walk = {distance - reach, std::max(left - reach, 0.f)};
    co_await NextFrame();
  }
}

Routine Forager::Deliver() {
  _animator->SetBool(InHole, true);
  co_await Seconds(DivingIn);
  CollectCargo();
  RemoveCargo();
  co_await Seconds(RestAfterDelivery);
}

int Forager::Abandon() {
  StopAllRoutines();
  if (_fetching) _piecesOfFoodHarvested.push_back(*std::exchange(_fetching, std::nullopt));
  const int dropped = static_cast<int>(_piecesOfFoodHarvested.size());
  RemoveCargo();
  _animator->SetBool(Eating, false);
  _animator->SetBool(InHole, true);
  _walk = {};
  return dropped;
}

void AntAnimatorEvent::Describe(TypeBuilder<AntAnimatorEvent>& type) {
  type.Operation("AntIsUp", &AntAnimatorEvent::AntIsUp);
}

}  // namespace Pellmoor
