/*
 * Plays the test panel through its whole series and checks both the slider and the events that
 * reach the recording provider. The panel is built from JSON, its button is tapped, and waiting
 * then moves the series on.
 */
#include "analytics/module.h"
#include "data/module.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "framework/module.h"
#include "support/recording_provider.h"
#include "support/screen.h"

using namespace engine;
using namespace testing;

namespace {

constexpr char Spy[] = "Spy";

TEST(AnalyticsTestPanel, SendsItsSeriesASecondOfGameTimeApart) {
  TestRun run({modules::Framework, modules::Data, modules::Analytics, {"test", RecordingProvider<Spy>::Register}});
  LoadInterface(run, R"([{"name": "Panel",
    "components": {"RawImage": {}, "Slider": {}, "AnalyticsTestBehaviour": {
      "slider": ".", "initStatus": ".", "testButton": "Start", "warningProviderCountText": "Warning"}},
    "children": [{"name": "Warning", "components": {"Text": {}}},
                 {"name": "Start", "components": {"Button": {"onClick": ["AnalyticsTestBehaviour.ClickStartTest"]}}}]}])");
  const Slider& slider = run.Object("Panel").Require<Slider>();
  run.Step();
  EXPECT_EQ(run.Object("Panel").Require<RawImage>().GetColor(), (Color{0, 1, 0, 1}));
  EXPECT_FALSE(run.Object("Warning").IsActive());
  // Empties the record so that the list compared at the end begins with the tap.
  Recorded(Spy).Take();

  // At scale 0 the three seconds waited do not count: the slider is still at 1, so the series runs
  // on game time.
  Time::SetScale(0);
  TapAt(run, EventSystem::TapPointOf("Start").value());
  run.Wait(3);
  EXPECT_EQ(slider.Value(), 1);
  Time::SetScale(1);
  // The button is still away at 5.8 seconds and back at 6.2, which puts the end of the series
  // between the two.
  run.Wait(5.8);
  EXPECT_EQ(slider.Value(), 6);
  EXPECT_FALSE(EventSystem::TapPointOf("Start"));
  run.Wait(0.4);
  EXPECT_TRUE(EventSystem::TapPointOf("Start"));

  std::vector<std::string> events = Recorded(Spy).Take();
  // Drops events such as "game score" and "game time"; "start game" and "end game" begin with
  // another word and stay.
  std::erase_if(events, [](const std::string& line) { return line.starts_with("game "); });
  const auto event = [](const char* name, auto... parts) { return AllOf(StartsWith(name), HasSubstr(parts)...); };
  // The comma in "mode=test mode," ends the value, so "test mode 2" cannot match there.
  EXPECT_THAT(events, ElementsAre(event("reachability"), event("session count"), event("open menu", "name=Test 1"),
                                  event("close menu", "name=Test 1"), event("open menu", "name=Test 2"),
                                  event("play skin", "toto"), event("start game", "level=3", "mode=test mode,"),
                                  event("play skin", "biche"), event("start game", "level=4", "test int=1"),
                                  event("end game", "COMPLETE", "NONE", "mode=test mode 2"),
                                  event("end game", "FAIL", "level=4", "test int=1")));
}

}  // namespace
