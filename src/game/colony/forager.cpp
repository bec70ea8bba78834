#include "game/colony/forager.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>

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
/// About the edge of a piece of any food, in the space of its ant's load.
constexpr float PieceEdge = 0.43f;

constexpr double DivingIn = 1.1;
constexpr double RestAfterDelivery = 1.29;

Vec3 DirectionOf(Vec3 way) { return way == Vec3(0) ? way : glm::normalize(way); }

/// How far a load of this many pieces is pressed down, so that a full one stands no taller than two loose pieces.
float Squash(int capacity) {
  return std::min(1.0f, 2 * PieceEdge / (CargoSpacing * static_cast<float>(capacity - 1) + PieceEdge));
}

/// The extent of a piece, which is one box or a few crumbs of the food, in its parent's space but for the turn.
Vec3 SizeOf(const SceneObject& piece) {
  if (piece.Children().empty()) return piece.LocalScale();
  Vec3 min(std::numeric_limits<float>::max()), max = -min;
  for (const SceneObject* crumb : piece.Children()) {
    min = glm::min(min, crumb->LocalPosition() - crumb->LocalScale() / 2.0f);
    max = glm::max(max, crumb->LocalPosition() + crumb->LocalScale() / 2.0f);
  }
  return (max - min) * piece.LocalScale();
}

/// The turn that lays a piece of this size on the ant's back: its longest side along the body, its shortest upright,
/// so that a load of long pieces is a bundle and not a pole.
Quat LyingFlat(Vec3 size) {
  int longest = 0, shortest = 0;
  for (int axis = 1; axis < 3; ++axis) {
    if (size[axis] > size[longest]) longest = axis;
    if (size[axis] < size[shortest]) shortest = axis;
  }
  if (longest == shortest) return NoRotation;
  glm::mat3 turn(0);
  turn[longest] = Vec3(0, 0, 1);
  turn[shortest] = Vec3(0, 1, 0);
  turn[3 - longest - shortest] = Vec3(1, 0, 0);
  if (glm::determinant(turn) < 0) turn[3 - longest - shortest] = Vec3(-1, 0, 0);
  return glm::quat_cast(turn);
}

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
  if (_piecesOfFoodHarvested.empty() && _cargoContainer) {
    const Vec3 scale = _cargoContainer->LocalScale();
    _cargoContainer->SetLocalScale({scale.x, scale.z * Squash(Capacity()), scale.z});
  }
  if (piece && !piece->IsDoomed()) {
    piece->SetParent(_cargoContainer.Get(), Keep::Local);
    piece->SetLocalRotation(LyingFlat(SizeOf(*piece)));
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
