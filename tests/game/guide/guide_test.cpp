/*
 * Checks the guide mask by what ends up on the screen: where it dims, where taps get through and
 * what becomes of the objects it borrows. The fixture loads a small interface under a real
 * renderer, then each test fills the one GuideManager with targets and contents before ShowGuide
 * and compares single pixels of a screenshot. HideGuide or the manager itself ends the guide, and
 * some effects are looked at only after a further frame.
 */
#include "engine/graphics/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/guide/guide_manager.h"
#include "game/guide/guide_mask.h"
#include "support/screen.h"

using namespace engine;
using Guider::GuideManager;
using testing::ElementsAre;

namespace {

constexpr Pixel Bright{255, 255, 255, 255}, Dimmed{127, 127, 127, 255}, Red{255, 0, 0, 255};
// Screen points at half the design scale with y upwards: "Workers" lies 560 below the middle, so
// 480 - 560 / 2 = 200, and the box 640 above it, so 480 + 640 / 2 = 800.
constexpr Vec2 OnSpeed{270, 480}, OnWorkers{270, 200}, OnHint{270, 800}, OnNothing{20, 20};

/// A white screen with two buttons and, in a scaled box of its own, a red hint between two siblings.
class Spotlight : public testing::Test {
protected:
  Spotlight() {
    LoadInterface(run, R"([
      {"components": {"Image": {}}},
      {"components": {"Canvas": {"sortOrder": 50}}, "children": [
        {"name": "Speed", "components": {"RectTransform": {"size": 200}, "Button": {}}},
        {"name": "Workers", "components": {"RectTransform": {"position": [0, -560], "size": 200}, "Button": {}}}]},
      {"name": "Box", "scale": 2, "components": {"RectTransform": {"position": [0, 640], "size": 50}}, "children": [
        {"name": "Before", "components": {"Text": {}}},
        {"name": "Hint", "components": {"Image": {"color": "#ff0000"}}},
        {"name": "After"}]}])");
  }

  Ref<RectTransform> RectOf(std::string_view name) { return run.Object(name).Get<RectTransform>(); }
  static Pixel Seen(Vec2 point) { return Graphics::Screenshot().At(point.x, point.y); }

  TestRun run{{}, WithRealRenderer()};
  GuideManager& guide = GuideManager::inst();
};

TEST_F(Spotlight, DimsAllButItsHolesAndLetsTapsThroughOnlyOnTargets) {
  std::vector<std::string> taps;
  for (Button* button : Scenes::FindAll<Button>())
    button->onClick.Add([&, button] { taps.push_back(button->Owner().Name()); });
  EXPECT_FALSE(guide.isShowing());

  // The null entry is skipped. An appended rectangle gets a hole too, but taps on it stay blocked,
  // which is why the tap on "Workers" below leaves no trace.
  guide.SetGuide({nullptr, RectOf("Speed")}).AppendGuide({RectOf("Workers")}).ShowGuide(false);
  EXPECT_TRUE(guide.isShowing());
  // A size of 200 makes a hole 100 pixels wide, from 220 up to but not including 320, so 49 to the
  // right is still inside and 50 is not.
  EXPECT_THAT(Seen(OnSpeed + Vec2(49, -50)), IsAbout(Bright));
  EXPECT_THAT(Seen(OnSpeed + Vec2(50, 0)), IsAbout(Dimmed));
  EXPECT_THAT(Seen(OnWorkers), IsAbout(Bright));
  EXPECT_THAT(Seen(OnNothing), IsAbout(Dimmed));
  TapAt(run, OnWorkers);
  TapAt(run, OnSpeed);
  EXPECT_THAT(taps, ElementsAre("Speed"));

  guide.HideGuide();
  EXPECT_FALSE(guide.isShowing());
  EXPECT_THAT(Seen(OnNothing), IsAbout(Bright));

  guide.SetGuide({RectOf("Workers")}).ShowGuide(false);
  TapAt(run, OnSpeed);
  TapAt(run, OnWorkers);
  EXPECT_THAT(taps, ElementsAre("Speed", "Workers")) << "the earlier target is forgotten";
}

TEST_F(Spotlight, OneHoleIsAGridOfNineCellsWithEightFilled) {
  guide.SetGuide({RectOf("Speed")}).ShowGuide(false);
  const GraphicMesh& mesh = *run.Object("GuideMask").Require<Guider::GuideMask>().MeshToDraw(1);
  // Four by four corners bound the nine cells. The eight cells around the hole take two triangles
  // each, hence 16 triangles of three indices.
  EXPECT_EQ(mesh.vertices.size(), 16);
  EXPECT_EQ(mesh.indices.size(), 16 * 3);
}

TEST_F(Spotlight, LiftsItsContentsWhereTheyAreAndPutsThemBack) {
  const std::vector<SceneObject*> children = run.Object("Box").Children();
  const auto corners = RectOf("Hint")->WorldCorners();
  // The contents are named against their sibling order and with a null between them, so putting
  // them back has to restore each place and not just append.
  guide.SetGuide({RectOf("Speed")}).SetGuideContent({RectOf("Hint"), nullptr, RectOf("Before")}).ShowGuide(false);
  EXPECT_THAT(Seen(OnHint), IsAbout(Red));
  EXPECT_EQ(RectOf("Hint")->WorldCorners(), corners);

  guide.HideGuide();
  run.Step();
  EXPECT_EQ(run.Object("Box").Children(), children);
  EXPECT_EQ(RectOf("Hint")->WorldCorners(), corners);
  EXPECT_EQ(Scenes::FindObject("GuideMask"), nullptr);
}

TEST_F(Spotlight, OutlivesItsTargetsAndContents) {
  guide.SetGuide({RectOf("Speed")}).SetGuideContent({RectOf("Before"), RectOf("Hint")}).ShowGuide(true);
  run.Object("Speed").Destroy();
  run.Object("Before").Destroy();
  run.Step(2);
  EXPECT_THAT(Seen(OnSpeed), IsAbout(Dimmed));
  // With its target destroyed the hole closes, and nothing is left that a tap could reach.
  EXPECT_THAT(EventSystem::TappableNames(), testing::IsEmpty());

  guide.HideGuide();
  EXPECT_EQ(run.Object("Hint").Parent(), &run.Object("Box"));
}

TEST_F(Spotlight, HoleFollowsItsTargetOnlyWithAutoRefreshOrANewScreen) {
  guide.SetAutoRefresh(true);
  // Auto refresh can't be switched on before a guide shows; the request is dropped, not kept for
  // later.
  EXPECT_FALSE(guide.isAutoRefresh());
  guide.SetGuide({RectOf("Speed")}).ShowGuide(false);
  RectOf("Speed")->SetAnchoredPosition({400, 0});
  run.Step(2);
  EXPECT_THAT(Seen(OnSpeed), IsAbout(Bright));

  guide.SetAutoRefresh(true);
  run.Step();
  EXPECT_THAT(Seen(OnSpeed), IsAbout(Dimmed));
  EXPECT_THAT(Seen(OnSpeed + Vec2(200, 0)), IsAbout(Bright));

  guide.SetAutoRefresh(false);
  run.device->screenSize = {1000, 480};
  run.Step();
  // The design is now 1080 high on 480 pixels, so an offset of 400 becomes about 178 pixels from
  // the middle at 500. Auto refresh is off, so the new screen size alone moves the hole.
  EXPECT_THAT(Seen({500 + 400 * 480 / 1080.0f, 240}), IsAbout(Bright)) << "a wide window has a design of its own";
  EXPECT_THAT(Seen({990, 240}), IsAbout(Dimmed));
}

TEST_F(Spotlight, HidesItselfWithNothingToShowOrOutsideACanvas) {
  guide.ShowGuide(false);
  run.Step();
  EXPECT_FALSE(guide.isShowing());

  guide.SetGuide({&SceneObject::Create("Loose").Add<RectTransform>()}).ShowGuide(false);
  run.Step();
  EXPECT_FALSE(guide.isShowing());
}

}  // namespace
