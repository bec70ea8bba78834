#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/scene/scenes.h"
#include "game/guide/guide_manager.h"
#include "game/running_game.h"

using namespace engine;
using namespace Pellmoor;

namespace {

/// A game whose guide points at one upgrade button, in a window of some shape.
class PointingHand : public RunningGame {
protected:
  /// The turn in degrees and the mirroring of the hand when it points at that upgrade, in a window that had the first
  /// shape when the guide began.
  std::pair<float, float> HandAt(UpgradeType type, Size2 screen, std::optional<Size2> before = std::nullopt) {
    run.device->screenSize = before.value_or(screen);
    Preferences::SetInt(GuideFlags::Upgrade(type), 0);
    Preferences::SetInt(GuideFlags::DoubleAward, 0);
    Preferences::Save();
    Launch();
    EXPECT_TRUE(run.WaitUntil([] { return Guider::GuideManager::inst().isShowing(); }, 5));
    run.device->screenSize = screen;
    run.Step(2);
    const SceneObject& reach = *Scenes::FindObject("Reach");
    const std::pair hand{glm::degrees(glm::roll(reach.LocalRotation())), reach.LocalScale().x};
    run.Restart();
    return hand;
  }
};

TEST_F(PointingHand, ComesInFromTheSideOfTheMiddle) {
  using enum UpgradeType;
  EXPECT_EQ(HandAt(Speed, {1080, 1920}, Size2{1920, 1080}), std::pair(0.0f, 1.0f))
      << "from above, leaning right, once the window has turned tall";
  EXPECT_EQ(HandAt(Strength, {1080, 1920}), std::pair(0.0f, -1.0f)) << "from above, leaning left";
  const auto [turn, mirroring] = HandAt(Speed, {1920, 1080});
  EXPECT_NEAR(turn, 90, 1e-3f) << "from the left, to the column at the right";
  EXPECT_EQ(mirroring, -1);
}

}  // namespace
