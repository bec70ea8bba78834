#include "game/guide/pointing_hand.h"

#include <cmath>

#include "engine/assets/type_builder.h"
#include "engine/core/state.h"
#include "engine/ui/interface.h"

namespace Guider {

using namespace engine;

void PointingHand::Describe(TypeBuilder<PointingHand>&) {}

void PointingHand::OnCreate() { State<Interface>().onShapeChanged.Add(this, &PointingHand::ScreenTurned); }

void PointingHand::ScreenTurned() {
  if (!IsLive()) return;
  Turn();
  StartRoutine(TurnInTheNextFrame());
}

Routine PointingHand::TurnInTheNextFrame() {
  co_await NextFrame();
  Turn();
}

void PointingHand::Turn() {
  const Vec2 toMiddle = Interface::ScreenSize() / 2.0f - Vec2(Owner().Position());
  const bool isAtASide = std::abs(toMiddle.x) > std::abs(toMiddle.y);
  const bool mirrored = toMiddle.x < 0;
  // A quarter turn makes the hand that leans right come in from the right, and the mirrored one from the left.
  const float turn = isAtASide ? (mirrored ? 90.0f : -90.0f) : 0.0f;
  Owner().SetLocalEulerAngles({0, 0, turn});
  Owner().SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
}

}  // namespace Guider
