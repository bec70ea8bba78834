/*
 * Checks behaviours that depend on the device or the screen: drag threshold and device kind, grid
 * cells fitted to a rectangle, spinning and platform-bound objects, a timed warning panel, and
 * palettes that colour materials. Tests set up a simulated device or load JSON, advance the run
 * and read the resulting state. The tests that loop over devices or layouts restart the run for
 * each case, because state such as the device kind is kept for the length of a run.
 */
#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout.h"
#include "framework/device/device_detector.h"
#include "framework/module.h"
#include "framework/screen/color_palette_scriptable.h"
#include "framework/screen/environment_checker.h"
#include "support/screen.h"

namespace Tovrin::Tools {
namespace {

using namespace engine;
using testing::ElementsAre;
using UI::ColorPalette::ColorPaletteScriptable;

struct ScreenBehaviours : testing::Test {
  TestRun run{{modules::Framework}};
};

TEST_F(ScreenBehaviours, TheDensityDecidesTheDragThresholdAndOnceTheKindOfDevice) {
  using enum DeviceDetector::DEVICE_TYPE;
  // The thresholds match the density times 0.08, rounded: 160 gives 12.8 and so 13, 480 gives 38.4
  // and so 38. The screen's diagonal is about 2203 pixels, which is 6.9 inches at 320 and 5.5 at
  // 400, where the kind changes to a phone. A density of zero gives a threshold of zero and a
  // tablet.
  for (const auto& [dpi, threshold, type] :
       {std::tuple{160.0f, 13, TABLET}, {320, 26, TABLET}, {400, 32, PHONE}, {480, 38, PHONE}, {0, 0, TABLET}}) {
    run.device->screenSize = {1080, 1920};
    run.device->screenDpi = dpi;
    run.Restart();
    run.LoadScene(R"([{"name": "Taps", "components": {"AdaptDpiDragThreshold": {}, "EventSystem": {}}}])");
    EXPECT_EQ(run.Object("Taps").Require<EventSystem>().DragThreshold(), threshold);
    EXPECT_EQ(DeviceDetector::GetDeviceType(), type) << dpi;
    run.device->screenSize = {10, 10};
    // The kind was settled by the first question, so shrinking the screen afterwards does not
    // change it.
    EXPECT_EQ(DeviceDetector::GetDeviceType(), type) << dpi;
  }
}

TEST_F(ScreenBehaviours, AGridsCellsFitItsRectangleAndKeepTheirProportions) {
  struct Case {
    std::string constraint, bothAxes;
    Vec2 room, cell;
  };
  // Seven cells in lines of three need three lines, with two gaps of 10. A room of 620 by 95
  // allows (620 - 20) / 3 = 200 in width but (95 - 20) / 3 = 25 in height. Fitting both axes gives
  // 50 by 25, fitting the columns alone gives 200 by 100, and a flexible grid keeps its cell.
  const Case cases[] = {{"columns", "true", {320, 1000}, {100, 50}}, {"columns", "true", {620, 95}, {50, 25}},
                        {"columns", "false", {620, 95}, {200, 100}}, {"rows", "false", {50, 320}, {200, 100}},
                        {"rows", "true", {170, 320}, {50, 25}},      {"flexible", "true", {620, 95}, {100, 50}}};
  for (const auto& [constraint, bothAxes, room, cell] : cases) {
    run.Restart();
    LoadInterface(
        run, R"([{"name": "Grid", "components": {"AdjustGridLayoutCellSize": {"adjustBothAxis": )" + bothAxes +
                 R"(}, "GridLayout": {"cellSize": [100, 50], "spacing": 10, "constraintCount": 3, "constraint": ")" +
                 constraint + R"("}}}])");
    SceneObject& grid = run.Object("Grid");
    for (int child = 0; child < 7; ++child) RectTransform::Of(SceneObject::Create("Cell", &grid));
    // The rectangle is empty first. If that pass shrank the cells to nothing, their proportion of
    // two to one would be lost for the real size.
    for (const Vec2 size : {Vec2(0), room}) {
      grid.Require<RectTransform>().SetSize(size);
      run.Step();
    }
    EXPECT_LT(glm::distance(grid.Child(6).Require<RectTransform>().Size(), cell), 1e-3f) << constraint << bothAxes;
  }
}

TEST_F(ScreenBehaviours, CellsWithoutAHeightAreStillFittedAndThoseWithoutASizeAreLeftAlone) {
  LoadInterface(run, R"([{"name": "Grid", "components": {"AdjustGridLayoutCellSize": {},
      "GridLayout": {"constraint": "columns", "constraintCount": 2, "spacing": 0}}}])");
  GridLayout& grid = run.Object("Grid").Require<GridLayout>();
  grid.GetRectTransform().SetSize({100, 100});
  // Two columns in a width of 100 make a cell 50 wide, and a height of zero stays zero. A cell of
  // zero by zero has no proportion to keep and is not touched.
  for (const auto& [cell, fitted] : {std::pair{Vec2(10, 0), Vec2(50, 0)}, {Vec2(0), Vec2(0)}}) {
    grid.SetCellSize(cell);
    run.Step();
    EXPECT_EQ(grid.CellSize(), fitted);
  }
}

TEST_F(ScreenBehaviours, ObjectsSpinAboutAnyAxisAndVanishWhereTheyAreNotWanted) {
  run.LoadScene(
      R"([{"name": "Wheel", "rotation": [0, 0, 10], "components": {"UIRotator": {}, "Disabler": {"showOnAndroid": true}}},
                    {"name": "Tumbler", "components": {"UIRotator": {"rotationSpeed": [360, 0, 0]}}},
                    {"name": "Foreign", "components": {"Disabler": {"showOnIOS": true}}}])");
  run.Wait(0.5);
  // From 10 to 100 degrees in half a second is 180 degrees a second about z, the speed used when
  // none is given.
  EXPECT_NEAR(run.Object("Wheel").LocalEulerAngles().z, 100, 0.1);
  // 360 degrees a second for half a second is a half turn about x. The forward direction is
  // compared because the same turn can be written with different Euler angles.
  EXPECT_NEAR(run.Object("Tumbler").Forward().z, -1, 0.01);
  EXPECT_EQ(Scenes::FindObject("Foreign"), nullptr);
}

TEST_F(ScreenBehaviours, TheEnvironmentWarningShowsAfterASecondAndGoesASecondAfterItIsClosed) {
  run.LoadScene(R"([{"name": "Warning", "components": {"EnvironmentCheckerBehaviour": {"animator": "."},
      "Animator": {"controller": {"parameters": {"Show": "trigger", "Close": "trigger"}, "realTime": true,
          "states": {"Hidden": {"to": {"Shown": "Show"}}, "Shown": {"to": {"Hidden": "Close"}}}}}}}])");
  const auto panel = EnvironmentChecker::environmentCheckerBehaviour();
  // Game time stands still, yet the warning must appear after a second, so its delay has to run on
  // real time.
  Time::SetScale(0);
  panel->StartRoutine(EnvironmentChecker::DisplayWarning());
  run.Wait(0.9);
  EXPECT_TRUE(panel->animator->CurrentState().IsName("Hidden"));
  run.Wait(0.2);
  EXPECT_TRUE(panel->animator->CurrentState().IsName("Shown"));
  Time::SetScale(1);
  panel->OnClose();
  run.Wait(0.9);
  EXPECT_TRUE(panel->animator->CurrentState().IsName("Hidden"));
  run.Wait(0.2);
  // Closing hides the panel first and removes it about a second later, at which point the
  // reference becomes empty.
  EXPECT_FALSE(panel);
}

TEST_F(ScreenBehaviours, APaletteColoursItsMaterialsAndStaysWholeThroughEdits) {
  run.WriteAsset("palette.json",
                 R"({"type": "ColorPaletteScriptable", "materialNames": ["lost", "leaf"], "materials": [null, {}],
      "saves": [{"name": "Autumn", "materialNames": ["leaf"], "materialColors": ["#ff0000"]}]})");
  ColorPaletteScriptable& palette = *Resources::Require<ColorPaletteScriptable>("palette");
  const Color red{1, 0, 0}, blue{0, 0, 1};
  const auto leaf = palette.GetMaterial("leaf"), sand = std::make_shared<Material>();
  sand->SetMainColor(blue);
  EXPECT_TRUE(palette.AddMaterial("sand", sand));
  EXPECT_FALSE(palette.AddMaterial("leaf", sand));
  // Discards earlier messages so that the check below sees only those of applying the save.
  run.TakeInfos();
  palette.ApplyCurrentSave();
  EXPECT_EQ(leaf->MainColor(), red);
  // The save was written before sand was added, so sand gets a default colour and loses its blue.
  // The null material listed before leaf is reported and does not stop leaf from being coloured.
  EXPECT_EQ(sand->MainColor(), Color());
  EXPECT_THAT(run.TakeInfos(), ElementsAre("Color Palette: Material `lost` is null, can't apply color."));

  palette.CreateSave("Night", blue);
  EXPECT_TRUE(palette.RemoveMaterial("lost"));
  EXPECT_TRUE(palette.ApplySave("Night") && !palette.ApplySave("Noon"));
  EXPECT_EQ(leaf->MainColor(), blue);
  // Autumn and Night are the only saves, so 1 is the last valid index.
  EXPECT_THROW(palette.ApplySave(2), std::out_of_range);
  EXPECT_THROW(palette.GetMaterial("lost"), std::out_of_range);
  palette.DuplicateCurrentSave("Copy");
  EXPECT_EQ(palette.GetCurrentSave().name, "Copy");
  // Applying Night did not make it the current save: the copy has the red of Autumn. Duplicating
  // does make the copy current.
  EXPECT_EQ(palette.GetCurrentSave().ColorOf("leaf"), red);

  for (int save = 0; save < 3; ++save) palette.DeleteCurrentSave();
  EXPECT_THROW(palette.DeleteCurrentSave(), std::out_of_range);
  // With no saves left, the palette answers with one called White that covers the remaining
  // materials, so callers still get a complete save.
  EXPECT_EQ(palette.GetCurrentSave().name, "White");
  EXPECT_THAT(palette.GetCurrentSave().materialNames, ElementsAre("leaf", "sand"));

  // Lists of different lengths, or a name given twice, would leave materials in the colours of an earlier palette.
  run.WriteAsset("uneven.json", R"({"type": "ColorPaletteScriptable", "materialNames": ["leaf"]})");
  run.WriteAsset("twice.json",
                 R"({"type": "ColorPaletteScriptable", "materialNames": ["leaf", "leaf"], "materials": [{}, {}]})");
  for (const char* broken : {"uneven", "twice"}) {
    EXPECT_THROW(Resources::Require<ColorPaletteScriptable>(broken), ContentError) << broken;
  }
}

}  // namespace
}  // namespace Tovrin::Tools
