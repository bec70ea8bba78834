#include "game/economy/idle_upgrade_data.h"
#include "game/running_game.h"

using namespace engine;
using namespace Pellmoor;
using namespace Pellmoor::Balancing;
using enum Ascend::AccessibilityState;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class BiomeRules : public RunningGame {
protected:
  static std::vector<Ascend::AccessibilityState> States() {
    std::vector<Ascend::AccessibilityState> states;
    for (const auto& biome : Biomes().Ascends) states.push_back(biome->Accessibility());
    return states;
  }

  static void Complete(int id) { Biome(id).SetStageId(static_cast<int>(Biome(id).StageNumberToComplete)); }
};

TEST_F(BiomeRules, EachBiomeIsOfferedByTheOneBeforeAndPricedByItsUpgrades) {
  Launch();
  EXPECT_THAT(States(), ElementsAre(Unlocked, Locked, Mysterious, Mysterious, Mysterious, Mysterious));
  Biome(0).SetStageId(static_cast<int>(Biome(0).StageNumberToComplete) - 1);
  EXPECT_EQ(Biome(1).Accessibility(), Locked);

  Complete(0);
  Biome(0).SetStageId(100);
  Biomes().SetAscendId(1);
  EXPECT_EQ(Biomes().CurrentAscendId(), 0);
  EXPECT_THAT(States(), ElementsAre(Unlocked, Priced, Mysterious, Mysterious, Mysterious, Mysterious));

  Biome(1).Buy();
  EXPECT_EQ(Money(), 320);
  EXPECT_THAT(States(), ElementsAre(Unlocked, Unlocked, Locked, Mysterious, Mysterious, Mysterious));

  Biomes().SetAscendId(1);
  IdleUpgradeData::Speed().SetCurrentLevel(9);
  IdleUpgradeData::Strength().SetCurrentLevel(20);
  Complete(1);
  Biome(2).Buy();
  Relaunch();
  EXPECT_THAT(States(), ElementsAre(Unlocked, Unlocked, Priced, Mysterious, Mysterious, Mysterious));
  EXPECT_EQ(Biome(2).Price(), IdleUpgradeData::Speed().Price[9] * 2 * 10);
}

TEST_F(BiomeRules, CompletingTheLastBiomeOffersNothing) {
  DataSave::Set("AscendManager_LastAscendUnlockId", 5);
  Launch();
  Complete(5);
  EXPECT_EQ(Biomes().LastAscendPayableId(), 6);
  EXPECT_FALSE(Biomes().HaveNextAscend());
  Relaunch();
  EXPECT_TRUE(Biome(5).IsComplete());
}

TEST_F(BiomeRules, AFifthBiomeThatWasNeverPricedIsOfferedOnceAndLeadsToTheSixth) {
  DataSave::Set("AscendManager_LastAscendUnlockId", 3);
  DataSave::Set("AscendManager_LastAscendPayableId", 3);
  DataSave::Set("Ascend3_StageId", 500);
  Launch();
  Biome(3).SetStageId(501);
  EXPECT_THAT(States(), ElementsAre(Unlocked, Unlocked, Unlocked, Unlocked, Priced, Mysterious));

  Relaunch();
  Wallet::Instance()->SetMoney(Biome(4).Price());
  Biome(4).Buy();
  Biomes().SetAscendId(4);
  Complete(4);
  EXPECT_EQ(Biome(5).Accessibility(), Priced);
}

TEST_F(BiomeRules, ValuesOutOfRangeAreBroughtIntoIt) {
  DataSave::Set("AscendManager_LastAscendUnlockId", 99);
  DataSave::Set("AscendManager_LastAscendPayableId", -4);
  DataSave::Set("Ascend5_StageId", -1);
  DataSave::Set("Ascend5_StageProgression", -20.f);
  DataSave::Set("Ascend5_UpgradeSpeedLevel", -3);
  DataSave::Set("Ascend5_UpgradeWorkersLevel", 9999);
  DataSave::Set("Ascend4_StageProgression", 100.f);
  DataSave::Set("SpeedUpgradeLevel", 7);
  Launch();

  EXPECT_EQ(Biomes().CurrentAscendId(), 5);
  EXPECT_THAT(States(), testing::Each(Unlocked));
  EXPECT_EQ(Biome(5).StageId(), 0);
  EXPECT_EQ(Biome(5).StageProgression(), 0);
  EXPECT_EQ(Biome(5).UpgradeSpeedLevel(), 0);
  EXPECT_EQ(Biome(5).UpgradeWorkersLevel(), IdleUpgradeData::Workers().MaxLevel());
  EXPECT_EQ(Biome(4).StageProgression(), 99);
  EXPECT_EQ(Biome(0).UpgradeSpeedLevel(), 7);
}

TEST_F(BiomeRules, UnreadableValuesAreLoggedAndCostNoBoughtBiome) {
  DataSave::Set("Ascend1_IsUnlocked", true);
  DataSave::Set("AscendManager_LastAscendUnlockId", "one");
  DataSave::Set("Ascend1_StageId", "three");
  Launch();

  EXPECT_EQ(Biomes().CurrentAscendId(), 1);
  EXPECT_EQ(Biome(1).StageId(), 0);
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("LastAscendUnlockId"), HasSubstr("Ascend1_StageId")));
}

}  // namespace
