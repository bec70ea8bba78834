#pragma once

#include "engine/scene/component.h"

namespace Guider {

/// Turns the hand that points at a target of the guide so that it reaches in from the side of the screen's middle,
/// where it hides least of what lies round the target: from above or below, leaning towards the middle, for a target
/// at the top or the bottom, and across for one at a side. It does so each time that the hand is shown, and when the
/// screen turns: at once, so that the first frame drawn after the turn shows it right beside a target that has moved
/// already, and again in the next frame, for a target that moves after it. Drawn as it is, the hand comes from above
/// and leans to the right; its object should lie about the target's middle.
class PointingHand final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<PointingHand>& type);

protected:
  void OnCreate() override;
  void OnEnable() override { Turn(); }

private:
  void Turn();
  void ScreenTurned();
  engine::Routine TurnInTheNextFrame();
};

}  // namespace Guider
