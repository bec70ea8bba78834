/*
 * Loads interfaces from JSON, changes the window, the parents or the rectangles, and compares
 * where objects end up on the screen. Rectangles are measured in pixels from the bottom left, with
 * y going up. In most tests the window is changed first and a step then lays out anew. At 1080 by
 * 1920 a unit is a pixel, so the expected numbers can be worked out by hand from anchor, pivot,
 * position and size.
 */
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "support/screen.h"

using namespace engine;

namespace {

MATCHER_P4(Covers, x, y, width, height, "") {
  *result_listener << "which is " << arg.x << " " << arg.y << " " << arg.width << " " << arg.height;
  // Takes the four numbers as one point in four dimensions, so the errors of all sides together
  // must stay under a hundredth of a pixel.
  return glm::distance(Vec4(arg.x, arg.y, arg.width, arg.height), Vec4(x, y, width, height)) < 0.01f;
}

/// On a screen of the design's size, so that pixels are its units.
class Layout : public testing::Test {
protected:
  Layout() { run.device->screenSize = {1080, 1920}; }

  RectTransform& RectOf(std::string_view name) { return run.Object(name).Require<RectTransform>(); }

  Rect OnScreen(std::string_view name) {
    // Corner 0 is the bottom left and corner 2 the top right; their difference is the size. This
    // holds for rectangles that are not turned.
    const auto corners = RectOf(name).WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  }

  TestRun run;
};

TEST_F(Layout, ReadsEveryWayOfPlacingARectangle) {
  // Each case pairs the fields with the pixels they should cover. In the second, the anchor is
  // (540, 1920); 100 down puts the middle at 1820, and half of 200 by 80 off gives 440 and 1780.
  // In the sixth, margins of 40 leave a width of 1000, and a height of 60 around y 100 begins at
  // 70.
  const std::pair<std::string, Rect> cases[] = {
      {R"({"size": 100})", {490, 910, 100, 100}},
      {R"({"anchor": "top", "position": [0, -100], "size": [200, 80]})", {440, 1780, 200, 80}},
      {R"({"anchor": "bottomRight", "pivot": "bottomRight", "size": 50})", {1030, 0, 50, 50}},
      {R"({"anchor": [0.25, 0.5], "pivot": [0, 1], "size": 10})", {270, 950, 10, 10}},
      {R"({"margin": [10, 20, 30, 40], "anchor": "stretch", "pivot": "left"})", {10, 20, 1040, 1860}},
      {R"({"anchor": "bottomStretch", "margin": 40, "position": [0, 100], "size": [0, 60]})", {40, 70, 1000, 60}},
      {R"({"anchor": [0.5, 0, 1, 0.25]})", {540, 0, 540, 480}},
  };
  for (const auto& [fields, expected] : cases) {
    LoadInterface(run, R"([{"children": [{"name": "It", "components": {"RectTransform": )" + fields + "}}]}]");
    EXPECT_THAT(OnScreen("It"), Covers(expected.x, expected.y, expected.width, expected.height)) << fields;
    // Each case starts from an empty run, so that "It" names one object.
    run.Restart();
  }
}

TEST_F(Layout, KeepsTheDesignInViewAndTheEdgesAtTheEdgesOfAnyWindow) {
  LoadInterface(run, R"([
    {"name": "Design", "components": {"RectTransform": {"size": [1080, 1920]}}},
    {"name": "Corner", "components": {"RectTransform": {"anchor": "topRight", "pivot": "topRight", "size": 100}}}])");

  // The smaller ratio decides the scale: 1200 / 1920 is 0.625, against 1000 / 1080. The design
  // becomes 675 wide with 162.5 left on either side, while the corner object, now 62.5 wide, still
  // touches the window's own corner.
  run.device->screenSize = {1000, 1200};
  run.Step();
  EXPECT_THAT(OnScreen("Design"), Covers(162.5f, 0, 675, 1200));
  EXPECT_THAT(OnScreen("Corner"), Covers(937.5f, 1137.5f, 62.5f, 62.5f));

  // A window without area, as a scale of zero could spoil the layout for good. The next size must
  // come out right all the same: 270 / 1080 is 0.25, so the design is 480 high with 260 below it.
  run.device->screenSize = {0, 0};
  run.Step();
  run.device->screenSize = {270, 1000};
  run.Step();
  EXPECT_THAT(OnScreen("Design"), Covers(0, 260, 270, 480));
  EXPECT_THAT(OnScreen("Corner"), Covers(245, 975, 25, 25));
}

TEST_F(Layout, AWideWindowHasADesignOfItsOwnAndEachObjectItsWidePlace) {
  LoadInterface(run, R"([
    {"name": "Design", "components": {"RectTransform": {"size": [1920, 1080]}}},
    {"name": "Bar", "components": {
      "RectTransform": {"anchor": "bottom", "pivot": "bottom", "size": [400, 200]},
      "WideLayout": {"anchor": "right", "pivot": "right", "size": [200, 400], "scale": 0.5}}}])");
  EXPECT_THAT(OnScreen("Bar"), Covers(340, 0, 400, 200));

  // Measured against 1920 by 1080, this window has a scale of 2/3. The bar's 200 by 400 is halved
  // by its wide scale and then taken times 2/3, which gives 66.7 by 133.3, at the right edge and
  // centred on y 360.
  run.device->screenSize = {1280, 720};
  run.Step();
  EXPECT_NEAR(Canvas::ScaleFactor(), 2 / 3.0f, 1e-6f);
  EXPECT_THAT(OnScreen("Design"), Covers(0, 0, 1280, 720));
  EXPECT_THAT(OnScreen("Bar"), Covers(1280 - 200 / 3.0f, 360 - 400 / 6.0f, 200 / 3.0f, 400 / 3.0f));

  run.device->screenSize = {1080, 1920};
  run.Step();
  EXPECT_THAT(OnScreen("Bar"), Covers(340, 0, 400, 200)) << "it goes back to its tall place";
}

// The animator and code go on writing to the tall place while the wide one is shown. Neither may
// disturb what is seen, and neither change may be lost.
TEST_F(Layout, AWidePlaceHoldsWhileOthersMoveTheObjectAndTheTurnBackShowsWhereTheyMovedIt) {
  LoadInterface(run, R"([{"name": "Button", "components": {
    "RectTransform": {"anchor": "bottom", "size": 100},
    "Animator": {"controller": {"parameters": {"Open": false}, "states": {
      "Closed": {"curves": {"RectTransform.anchoredPosition.y": 300}, "to": {"Opened": "Open"}},
      "Opened": {"curves": {"RectTransform.anchoredPosition.y": 100}, "to": {"Closed": "!Open"}}}}},
    "WideLayout": {"anchor": "top", "position": [0, -200], "scale": 0.5}}}])");
  SceneObject& button = run.Object("Button");
  Animator& animator = button.Require<Animator>();
  animator.SetBool("Open", true);
  run.Step();
  EXPECT_THAT(OnScreen("Button"), Covers(490, 50, 100, 100));

  // The wide anchor is (960, 1080). With 200 down the middle is at 880, and 100 units at half
  // scale cover 50 pixels from 935 and 855.
  run.device->screenSize = {1920, 1080};
  run.Step();
  EXPECT_THAT(OnScreen("Button"), Covers(935, 855, 50, 50));
  animator.SetBool("Open", false);
  button.SetLocalScale(Vec3(2));
  run.Step();
  run.Step();
  EXPECT_THAT(OnScreen("Button"), Covers(935, 855, 50, 50)) << "it keeps its wide place and scale";

  // The closed state's y of 300 and the scale of 2 given in the wide window now show: 200 pixels
  // around (540, 300).
  run.device->screenSize = {1080, 1920};
  run.Step();
  EXPECT_THAT(OnScreen("Button"), Covers(440, 200, 200, 200)) << "it is closed and scaled as it was told meanwhile";
  EXPECT_EQ(RectOf("Button").AnchoredPosition(), Vec2(0, 300));
}

TEST_F(Layout, ARectangleGivenANewParentInAWideWindowTakesItsWidePlaceThereAndKeepsItsOwn) {
  LoadInterface(run, R"([
    {"name": "Left", "components": {"RectTransform": {"anchor": "left", "pivot": "left", "size": 400}}, "children": [
      {"name": "Button", "components": {
        "RectTransform": {"anchor": "bottom", "position": [0, 100], "size": 100},
        "WideLayout": {"anchor": "top", "position": [0, -100]}}}]},
    {"name": "Right", "components": {"RectTransform": {"anchor": "right", "pivot": "right", "size": 400}}}])");
  run.device->screenSize = {1920, 1080};
  run.Step();

  // The new parent covers x 1520 to 1920 and y 340 to 740. Its top middle is (1720, 740), so 100
  // down puts the button's middle at (1720, 640).
  run.Object("Button").SetParent(&run.Object("Right"));
  run.Step();
  EXPECT_THAT(OnScreen("Button"), Covers(1670, 590, 100, 100)) << "at the top of its new parent";
  // The anchored position still tells the tall place, even while the wide one is on the screen.
  EXPECT_EQ(RectOf("Button").AnchoredPosition(), Vec2(0, 100));

  // Now the parent covers x 680 to 1080 and y 760 to 1160. The tall place is 100 above its bottom
  // middle, (880, 860).
  run.device->screenSize = {1080, 1920};
  run.Step();
  EXPECT_THAT(OnScreen("Button"), Covers(830, 810, 100, 100)) << "at the bottom of its new parent";
}

TEST_F(Layout, AgreesWithAPositionOrParentThatCodeSets) {
  LoadInterface(run, R"([
    {"name": "Bar", "components": {"RectTransform": {"anchor": "bottom", "pivot": "bottom", "size": [400, 200]}}},
    {"name": "Finger", "components": {"RectTransform": {"anchor": "topLeft", "size": 20}}}])");
  SceneObject& finger = run.Object("Finger");

  // Changing the parent keeps the place on the screen: the finger stays around the top left corner
  // of the window, although its anchor now belongs to the bar.
  finger.SetParent(&run.Object("Bar"));
  EXPECT_THAT(OnScreen("Finger"), Covers(-10, 1910, 20, 20));

  // A local position counts from the parent's pivot, here the bottom middle. The bar's top left
  // corner is (-200, 200) from there, so (50, 100) is (250, -100) from the anchor.
  finger.SetLocalPosition({50, 100, 0});
  EXPECT_EQ(RectOf("Finger").AnchoredPosition(), Vec2(250, -100));

  // The anchor moves to (-300, 300) from the pivot. The anchored position stays, so the local one
  // becomes (-50, 200), and no step is needed for that.
  RectOf("Bar").SetSizeDelta({600, 300});
  EXPECT_EQ(finger.LocalPosition(), Vec3(-50, 200, 0)) << "it follows its anchor in the new parent";
}

TEST_F(Layout, OffsetsMoveOneCornerAndBoundsTakeInActiveChildren) {
  LoadInterface(run, R"([{"name": "Box", "components": {"RectTransform": {"anchor": "stretch"}}, "children": [
    {"components": {"RectTransform": {"anchor": "right", "size": 100}}},
    {"active": false, "components": {"RectTransform": {"size": 9000}}}]}])");

  RectOf("Box").SetOffsetMin({100, 200});
  RectOf("Box").SetOffsetMax({-80, -20});
  EXPECT_THAT(OnScreen("Box"), Covers(100, 200, 900, 1700));
  // Counted from the canvas's middle, (540, 960), the box begins at (-440, -760). The active child
  // is centred on the box's right edge and adds 50 to the width of 900; the inactive one of 9000
  // adds nothing.
  EXPECT_THAT(RectOf("Box").CombinedBoundsIn(RectOf("Canvas")), Covers(-440, -760, 950, 1700));
}

TEST_F(Layout, GridSetsOutItsActiveChildrenAndFollowsChanges) {
  LoadInterface(run, R"([{"name": "Grid", "components": {
    "RectTransform": {"anchor": "bottomLeft", "pivot": "bottomLeft", "size": [210, 500]},
    "GridLayout": {"cellSize": [100, 50], "spacing": 10, "align": "topLeft"}}, "children": [
      {"name": "A", "components": {"Image": {}}},
      {"name": "B", "components": {"Image": {}}},
      {"name": "C", "components": {"Image": {}}}]}])");
  // Two cells of 100 and a gap of 10 fill the width of 210 exactly, so C begins a second row. The
  // rows begin at 500 - 50 = 450 and, 60 lower, at 390.
  run.Step();
  EXPECT_THAT(OnScreen("B"), Covers(110, 450, 100, 50));
  EXPECT_THAT(OnScreen("C"), Covers(0, 390, 100, 50));

  // An inactive child gives up its cell, so C moves into the one that B had.
  run.Object("A").SetActive(false);
  run.Step();
  EXPECT_THAT(OnScreen("C"), Covers(110, 450, 100, 50));

  // With the rows fixed instead, B and C stand one below the other in the first column.
  run.Object("Grid").Require<GridLayout>().SetConstraint(GridConstraint::FixedRowCount);
  run.Step();
  EXPECT_THAT(OnScreen("C"), Covers(0, 390, 100, 50));
}

}  // namespace
