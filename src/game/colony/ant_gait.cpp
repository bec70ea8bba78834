#include "game/colony/ant_gait.h"

#include <cmath>
#include <numbers>

#include "engine/assets/type_builder.h"
#include "engine/core/time.h"

namespace Pellmoor {

using namespace engine;

namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float TurnRate = 14;  // radians a second

// In the ant's own size.
constexpr float BodyLength = 1;
constexpr float Stride = 0.85f;
constexpr float FootSwing = 0.17f;
constexpr float FootLift = 0.1f;

/// Legs that cycle faster than this flicker instead of running.
constexpr float MaxStridesPerSecond = 9;

Vec3 FootOffset(float phase) { return {0, FootLift * std::max(std::cos(phase), 0.f), FootSwing * std::sin(phase)}; }

}  // namespace

void AntGait::Describe(TypeBuilder<AntGait>& type) {
  type.Field("_legs", &AntGait::_legs)
      .Field("_otherLegs", &AntGait::_otherLegs)
      .Field("_moundCenter", &AntGait::_moundCenter)
      .Field("_moundProfile", &AntGait::_moundProfile);
}

void AntGait::OnLateFrame() {
  const SceneObject& walker = *Owner().Parent();
  const Vec3 position = walker.Position();
  const Vec3 forward = walker.Forward();
  const float facing = std::atan2(forward.x, forward.z);
  const float turnLeft = std::remainder(facing - _heading, FullTurn);
  if (_placed && position == _lastPosition && std::abs(turnLeft) < 0.001f) return;

  if (_placed) {
    _heading += std::clamp(turnLeft, -TurnRate * Time::Delta(), TurnRate * Time::Delta());
    Step(glm::distance(position, _lastPosition) / walker.WorldScale().z);
  } else {
    _heading = facing;
  }
  _placed = true;
  _lastPosition = position;
  Stand(position);
}

void AntGait::Step(float distance) {
  _phase = std::fmod(_phase + FullTurn * std::min(distance / Stride, MaxStridesPerSecond * Time::Delta()), FullTurn);
  _legs->SetLocalPosition(FootOffset(_phase));
  _otherLegs->SetLocalPosition(FootOffset(_phase + FullTurn / 2));
}

void AntGait::Stand(Vec3 position) {
  const float size = Owner().WorldScale().z;
  const Vec3 tail = position - Vec3(std::sin(_heading), 0, std::cos(_heading)) * (BodyLength * size);
  const float height = GroundHeight(position);
  const float pitch = std::atan2(GroundHeight(tail) - height, BodyLength * size);
  const float waddle = 0.06f * std::sin(_phase);
  Owner().SetPosition(position + Up * height);
  Owner().SetRotation(FromEuler(glm::degrees(Vec3(pitch, _heading + waddle, waddle))));
}

float AntGait::GroundHeight(Vec3 point) const {
  const float distance = glm::length(Vec2(point.x - _moundCenter.x, point.z - _moundCenter.z));
  for (size_t i = 1; i < _moundProfile.size(); ++i) {
    const Vec2 inner = _moundProfile[i - 1];
    const Vec2 outer = _moundProfile[i];
    if (distance < outer.x) return glm::mix(inner.y, outer.y, (distance - inner.x) / (outer.x - inner.x));
  }
  return 0;
}

}  // namespace Pellmoor
