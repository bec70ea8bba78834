/*
 * Poses a walking ant just before a frame is drawn. Pose asks WantedStance where the ant should
 * appear, given its parent's place and the crowding, then moves the legs by the distance covered,
 * limits the turn and lets Stand set the body on the mound. The last stance, the leg phase and the
 * time of the last pose carry over between frames.
 */
#include "game/colony/ant_gait.h"

#include <cmath>
#include <numbers>

#include "engine/assets/type_builder.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/colony/forager.h"

namespace Pellmoor {

using namespace engine;

namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;
constexpr float FullTurn = 2 * HalfTurn;
constexpr float TurnRate = 14;  // radians a second

// In the ant's own size.
constexpr float BodyLength = 1;
constexpr float Stride = 0.85f;
constexpr float FootSwing = 0.14f;
constexpr float FootLift = 0.1f;

/// Legs that cycle faster than this flicker instead of running.
constexpr float MaxStridesPerSecond = 9;

constexpr float InnerLane = 0.4f;
constexpr float OuterLane = 4.2f;
/// A shorter walk curves less.
constexpr float LongWalk = 13;
constexpr float MaxElbowRoom = 1.5f;

constexpr float SmallColony = 8;
constexpr float LargeColony = 100;
// In a large colony: the ants' size, what their sideways spread is multiplied by, and the depth of the throng at the
// food.
constexpr float CrowdedSize = 0.68f;
constexpr float CrowdedSpread = 2.1f;
constexpr float MaxStandOff = 2.6f;

/// Counts the ants, so that each can differ as much as possible from those just before it.
struct GaitCount {
  int ants = 0;
};

// The cosine lifts the foot only while the sine carries it forward; on the way back its height is
// held at 0. Phase 0 is the top of the swing, {0, 0.1, 0}.
Vec3 FootOffset(float phase) { return {0, FootLift * std::max(std::cos(phase), 0.f), FootSwing * std::sin(phase)}; }

}  // namespace

void AntGait::Describe(TypeBuilder<AntGait>& type) {
  type.Field("_legs", &AntGait::_legs)
      .Field("_otherLegs", &AntGait::_otherLegs)
      .Field("_moundCenter", &AntGait::_moundCenter)
      .Field("_moundProfile", &AntGait::_moundProfile);
}

void AntGait::OnCreate() {
  _forager = Owner().FindAbove<Forager>();
  // Fractions of an irrational number's multiples stay spread out however many ants follow, and
  // three different numbers keep the three offsets unrelated. Ant 1 gets lane 0.4 + 3.8 * 0.618,
  // about 2.75.
  const double number = State<GaitCount>().ants++;
  _lane = glm::mix(InnerLane, OuterLane, glm::fract(number * std::numbers::phi));
  _elbowRoom = glm::mix(-MaxElbowRoom, MaxElbowRoom, glm::fract(0.5 + number * std::numbers::sqrt2));
  _standOff = MaxStandOff * float(glm::fract(number * std::numbers::sqrt3));
  Runtime::Current().On(FrameStage::BeforeDraw).Add(this, &AntGait::Pose);
}

void AntGait::Pose() {
  if (!IsLive()) return;
  // Taken before the early return below, so that a rest does not add up to one long step in which
  // the ant could snap round.
  const auto elapsed = float(Time::Now() - std::exchange(_posedAt, Time::Now()));
  const float crowding = Crowding();
  const Stance wanted = WantedStance(crowding);
  // The shorter way round: from 3 to -3 radians it is about 0.28, not -6. The shown heading is
  // never wrapped, so whole turns must drop out here.
  const float turn = std::remainder(wanted.heading - _stance.heading, FullTurn);
  if (wanted.position == _stance.position && std::abs(turn) < 0.001f) return;

  // Must precede the stride count and Stand, which both read the world scale.
  Owner().SetLocalScale(Vec3(glm::mix(1.f, CrowdedSize, crowding)));
  const float strides = glm::distance(wanted.position, _stance.position) / (Stride * Owner().WorldScale().z);
  Step(std::min(strides, MaxStridesPerSecond * elapsed));
  _stance = {wanted.position, _stance.heading + std::clamp(turn, -TurnRate * elapsed, TurnRate * elapsed)};
  Stand();
}

float AntGait::Crowding() const {
  if (!_forager) return 0;
  // The root lets crowding set in early: 31 ants are a quarter of the way from 8 to 100 and
  // already give 0.5.
  return std::sqrt(std::clamp((float(_forager->ColonySize()) - SmallColony) / (LargeColony - SmallColony), 0.f, 1.f));
}

AntGait::Stance AntGait::WantedStance(float crowding) const {
  const SceneObject& walker = *Owner().Parent();
  const Vec3 forward = walker.Forward();
  Stance stance{walker.Position(), std::atan2(forward.x, forward.z)};
  if (!_forager) return stance;

  const Vec3 fromHole = stance.position - _moundCenter;
  // Its length grows from 0 at the mound's centre to 1 at LongWalk and stays there, so the offsets
  // below close up near the hole.
  const Vec3 outwards = fromHole / std::max(glm::length(fromHole), LongWalk);
  stance.position += glm::cross(outwards, Up) * (_elbowRoom * glm::mix(1.f, CrowdedSpread, crowding));
  stance.position -= outwards * (_standOff * crowding);
  if (const auto [length, left] = _forager->CurrentWalk(); left > 0) {
    const float swing = _lane * std::min(length / LongWalk, 1.f);
    // Runs from half a turn at the start of the walk to 0 at its end, so the swing is zero at both
    // and the ant does not jump.
    const float arc = HalfTurn * left / length;
    stance.position += glm::cross(forward, Up) * (swing * std::sin(arc));
    // The slope of that curve. With a swing of 2 on a walk of 13 the ant sets out 0.45 radians to
    // the side, faces straight ahead halfway, and comes back in at the same angle.
    stance.heading += std::atan(swing * HalfTurn / length * std::cos(arc));
  }
  return stance;
}

void AntGait::Step(float strides) {
  _phase = std::fmod(_phase + FullTurn * strides, FullTurn);
  _legs->SetLocalPosition(FootOffset(_phase));
  _otherLegs->SetLocalPosition(FootOffset(_phase + HalfTurn));
}

void AntGait::Stand() {
  const auto [position, heading] = _stance;
  const float length = BodyLength * Owner().WorldScale().z;
  const Vec3 tail = position - Vec3(std::sin(heading), 0, std::cos(heading)) * length;
  const float height = MoundHeight(position);
  const float pitch = std::atan2(MoundHeight(tail) - height, length);
  const float waddle = 0.06f * std::sin(_phase);
  Owner().SetPosition(position + Up * height);
  Owner().SetRotation(FromEuler(glm::degrees(Vec3(pitch, heading + waddle, waddle))));
}

float AntGait::MoundHeight(Vec3 point) const {
  const float distance = glm::length(Vec2(point.x - _moundCenter.x, point.z - _moundCenter.z));
  for (size_t i = 1; i < _moundProfile.size(); ++i) {
    const Vec2 inner = _moundProfile[i - 1];
    const Vec2 outer = _moundProfile[i];
    // Needs points in order of distance. Between [0, 1] and [2, 0], a distance of 0.5 gives 0.75;
    // past the last point the ground is flat.
    if (distance < outer.x) return glm::mix(inner.y, outer.y, (distance - inner.x) / (outer.x - inner.x));
  }
  return 0;
}

}  // namespace Pellmoor
