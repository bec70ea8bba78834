/*
 * Launches the whole game with an added analytics provider that records what it is told, drives
 * the game and compares the recorded lines with the events expected. The provider joins through
 * the module list handed to RunningGame. Tests write the save before they launch, and taking the
 * lines empties the record, so a later take holds just what came since.
 */
#include "game/biomes/world_map_button.h"
#include "game/economy/idle_upgrade_data.h"
#include "game/running_game.h"
#include "game/stages/stage_controller.h"
#include "support/recording_provider.h"
#include "support/stand_ins.h"

using namespace engine;
using namespace Pellmoor;
using namespace Pellmoor::Balancing;
using namespace testing;

namespace {

constexpr char Spy[] = "Spy";

std::vector<Module> ModulesWithSpy() {
  std::vector<Module> all = modules::All();
  all.push_back({"test", &RecordingProvider<Spy>::Register});
  return all;
}

/// An event of that name with at least these parameters.
auto EventWith(const std::string& name, auto... parameters) {
  return AllOf(StartsWith(name), HasSubstr(parameters)...);
}

/// What the game tells the analytics and the channel.
class Reports : public RunningGame {
protected:
  Reports() : RunningGame(ModulesWithSpy()) {}

  static std::vector<std::string> TakeStartsAndEnds() {
    std::vector<std::string> lines = Recorded(Spy).Take();
    // Other events are recorded in between and would break the exact lists that the test compares.
    std::erase_if(lines, [](const auto& line) { return !line.starts_with("start game") && !line.starts_with("end"); });
    return lines;
  }
};

TEST_F(Reports, AGameEndsWithAWinASwitchOrAQuit) {
  DataSave::Set("AscendManager_LastAscendUnlockId", 1);
  Launch();
  // Two upgrades are reported for these four settings: the first 2 and the 3 go above the levels
  // before them, the step back to 1 and the second 2 do not. The level is reported one higher than
  // it is set, so 3 becomes 4.
  for (const int level : {2, 1, 2, 3}) IdleUpgradeData::Speed().SetCurrentLevel(level);
  StageController::Instance()->SetStageProgression(100);
  run.Step();
  EXPECT_THAT(TakeStartsAndEnds(),
              ElementsAre(EventWith("start", "level=0", "current speed lvl=1", "stage number=0"),
                          EventWith("end", "status=COMPLETE", "completion=100", "speed upgrade count=2",
                                    "current speed lvl=4", "level prefab name=FriedEgg")));
  EXPECT_EQ(Channel().StatisticsCount("stage2", "1"), 1);
  EXPECT_EQ(Channel().StatisticsCount("stage2Speed", "2"), 2);

  ASSERT_TRUE(run.WaitUntil([] { return Flow() == "Play"; }));
  // A half goes to the even neighbour: 62.5 is reported as 62, and 63.5 below as 64.
  StageController::Instance()->SetStageProgression(62.5f);
  Biomes().SetAscendId(0);
  StageController::Instance()->SetStageProgression(63.5f);
  run.Runtime().Quit();
  EXPECT_THAT(TakeStartsAndEnds(),
              ElementsAre(EventWith("start", "stage number=2"),
                          EventWith("end", "status=FAIL", "change_ascend", "completion=62", "speed upgrade count=0"),
                          EventWith("start", "level=1"), EventWith("end", "quit_app", "completion=64")));
}

TEST_F(Reports, AnUnlockTellsHowLongTheLastBiomeTook) {
  // 900 saved seconds and the wait of 2.5 make 902 in total, and 702 once the 200 are taken off.
  DataSave::Set("NbSecondPlayed", 900.f);
  DataSave::Set("PreviousTimeAscend", 200.f);
  DataSave::Set("Ascend0_StageId", 7);
  DataSave::Set("Ascend0_UpgradeWorkersLevel", 4);
  DataSave::Set("AscendManager_LastAscendPayableId", 1);
  Launch();
  run.Wait(2.5);
  Biome(1).Buy();
  EXPECT_THAT(Recorded(Spy).Take(), Contains(EventWith("unlock ascend", "nb stage=7", "ant upgrade=4",
                                                       "time passed=702f", "time total passed=902f")));
}

TEST_F(Reports, TheMapShowsAnAdvertisementOnlyWhenThePlayerOpensIt) {
  Launch();
  WorldMapButton& button = *Scenes::Find<WorldMapButton>();
  // Opening from code shows no advertisement, and the first Toggle closes the map, so the second
  // Toggle is the one that opens it for the player.
  button.Open();
  button.Toggle();
  EXPECT_THAT(Channel().TakeCalls(), Not(Contains(HasSubstr("extra_win"))));
  button.Toggle();
  EXPECT_THAT(Channel().TakeCalls(), Contains(HasSubstr("extra_win")));
}

}  // namespace
