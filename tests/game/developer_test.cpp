/*
 * Works the developer tools by tapping on the screen and checks what they do to the save, the
 * money and the time scale. The fixture writes the settings first; a test then relaunches the
 * game, opens a tool by the name of its button and uses it through Tap and Type. Tests that income
 * would upset begin with StartAtRest.
 */
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "running_game.h"
#include "support/screen.h"
#include "support/stand_ins.h"

using namespace engine;
using namespace testing;

namespace {

struct Developer : RunningGame {
  Developer() { run.dataFolder.Write("settings.json", R"({"application": {"installMode": "DeveloperBuild"}})"); }

  void Open(std::string_view tool) {
    Tap("DeveloperTab");
    Tap(tool);
  }
  static bool CanTap(std::string_view name) { return EventSystem::TapPointOf(name).has_value(); }
  void Tap(std::string_view name) {
    // A failed assert leaves only this helper, not the test that called it, so later steps still
    // run and may fail in turn. The name in the message tells which tap was the first to go wrong.
    ASSERT_TRUE(CanTap(name)) << name;
    TapAt(run, *EventSystem::TapPointOf(name));
    run.Wait(0.4);
  }
  void Type(std::string_view field, const std::string& text) {
    Tap(field);
    ASSERT_TRUE(InputField::Focused());
    // Emptied first, so that the field ends up with the typed text alone and not joined to what it
    // held.
    InputField::Focused()->SetText({});
    Input::Push(TextEvent{TextEvent::Kind::Insert, text});
    run.Step();
  }
  std::string TextOn(std::string_view name) { return run.Object(name).FindBelow<Text>()->GetText(); }

  /// With time standing still no ant earns anything.
  void StartAtRest() {
    Relaunch();
    Time::SetScale(0);
  }
};

TEST_F(Developer, ThePanelAddsWholeNumbersOfAnySize) {
  StartAtRest();
  Open("OpenGMPanel");
  // The first three texts must add nothing. The last is 10^21, too large for 64 bits, and the
  // start money of 320 has to survive in its lowest digits.
  for (const char* text : {"abc", "12x", "", "1000000000000000000000"}) {
    Type("MoneyInput", text);
    Tap("MoneyBtn");
  }
  EXPECT_EQ(Money().get_str(), "1000000000000000000320");
}

TEST_F(Developer, UnlockingFewerThanSixBiomesStopsAtTheLast) {
  StartAtRest();
  Biomes().Ascends.resize(3);
  Open("OpenGMPanel");
  Tap("UnlockBtn");
  EXPECT_EQ(DataSave::Get<int>("AscendManager_LastAscendUnlockId"), 2);
  Relaunch();
  EXPECT_EQ(Biomes().CurrentAscendId(), 2);
}

TEST_F(Developer, AClearedSaveStaysClearedThoughTheGamePlaysOn) {
  Relaunch();
  Open("OpenGMPanel");
  Tap("UnlockNextBtn");
  // A stage is won before clearing, so that the save holds something that differs from a new game.
  // Otherwise stage 0 after the relaunch would prove nothing.
  ASSERT_TRUE(run.WaitUntil([] { return Flow() == "Win"; }));
  ASSERT_TRUE(run.WaitUntil([] { return Flow() == "Play"; }, 30));
  ASSERT_EQ(Biome(0).StageId(), 1);

  Tap("ClearBtn");
  const Pellmoor::BigInteger cleared = Money();
  ASSERT_TRUE(run.WaitUntil([&] { return Money() != cleared; }, 30)) << "the game must play on";

  Relaunch();
  EXPECT_EQ(Money(), 320);
  EXPECT_EQ(Biome(0).StageId(), 0);
  EXPECT_EQ(Biome(0).StageProgression(), 0);
  EXPECT_FALSE(engine::Preferences::HasKey("zunda_doubleAward"));
}

TEST_F(Developer, TheConsoleRunsItsCommandsWithTheValuesTyped) {
  StartAtRest();
  Open("OpenConsole");
  for (const auto& [value, money] : {std::pair("-3", 320), {"3", 5}, {"4", 15}}) {
    Type("ABValue", value);
    Tap("RunCommand");
    EXPECT_EQ(Money(), money) << value;
  }

  // No value is typed here, so 10000 is what the command offers by itself. Running it closes the
  // console, which is why the loop below opens it anew each time.
  Tap("SetGold");
  EXPECT_FALSE(CanTap("ABValue"));
  Tap("RunCommand");
  EXPECT_EQ(Money(), 10000);
  EXPECT_FALSE(CanTap("RunCommand"));

  // Both values lie outside the range and are brought to its ends, 100 and 0.1. The field must
  // show the corrected value too.
  for (const auto& [value, scale] : {std::pair("500", "100"), {"0", "0.1"}}) {
    Open("OpenConsole");
    Tap("SetTimeScale");
    Type("scale", value);
    Tap("RunCommand");
    EXPECT_FLOAT_EQ(Time::Scale(), std::stof(scale));
    EXPECT_EQ(TextOn("scale"), scale);
  }
}

TEST_F(Developer, TheConsoleRefusesAValueThatDoesNotFit) {
  StartAtRest();
  Open("OpenConsole");
  // A fraction, a number beyond 32 bits, an empty text and one that is not a number. After each
  // the console stays open with its message, and neither money nor time scale has moved.
  const std::array<std::string, 3> cases[] = {{"SetGold", "gold", "1.5"},
                                              {"SetGold", "gold", "99999999999"},
                                              {"SetGold", "gold", ""},
                                              {"SetTimeScale", "scale", "nan"}};
  for (const auto& [command, variable, value] : cases) {
    Tap(command);
    Type(variable, value);
    Tap("RunCommand");
    EXPECT_THAT(TextOn("ConsoleStatus"), StartsWith(variable + " must be")) << value;
  }
  EXPECT_EQ(Money(), 320);
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Developer, TheRewardedExamplePaysForWatchedVideosOnly) {
  Relaunch();
  Open("OpenRewardedExample");
  for (const auto result : {host::AdResult::Watched, host::AdResult::Skipped, host::AdResult::Watched}) {
    Channel().behaviour.adResult = result;
    Tap("WatchForGold");
  }
  EXPECT_EQ(TextOn("GoldText"), "200");

  // The video lasts a second and Tap waits 0.4, so it is still playing when SceneClose is tried.
  // After ExampleContinue the button is still locked at 0.4 + 2 = 2.4 seconds and free at 2.6.
  Channel().behaviour.adSeconds = 1;
  Tap("WatchOnce");
  EXPECT_FALSE(CanTap("SceneClose"));
  run.Wait(1);
  EXPECT_THAT(run.TakeInfos(), Contains(StartsWith("Congratulations !")));
  Tap("ExampleContinue");
  run.Wait(2);
  EXPECT_FALSE(CanTap("WatchOnce"));
  run.Wait(0.2);
  EXPECT_TRUE(CanTap("WatchOnce"));
  Tap("SceneClose");
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
