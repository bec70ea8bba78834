/*
 * Plays through the rules by which biomes are offered, bought, saved and shown, and checks the
 * gauge and the map that present them. The tests of BiomeRules write saved values first and then
 * launch the game, because the launch reads them; a relaunch shows what was kept. A biome goes
 * from mysterious to locked, priced and unlocked as the one before it is unlocked and completed.
 * The gauge has its own fixture with a small scene, so that its timing can be followed without the
 * game.
 */
#include "engine/core/time.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/biomes/ascend_map.h"
#include "game/biomes/fill_progressor.h"
#include "game/biomes/world_map_button.h"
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
  // The states in the order of the biomes, so position and biome id agree.
  static std::vector<Ascend::AccessibilityState> States() {
    std::vector<Ascend::AccessibilityState> states;
    for (const auto& biome : Biomes().Ascends) states.push_back(biome->Accessibility());
    return states;
  }

  // Puts the biome on the first stage that counts as complete; one stage less does not.
  static void Complete(int id) { Biome(id).SetStageId(static_cast<int>(Biome(id).StageNumberToComplete)); }
};

TEST_F(BiomeRules, EachBiomeIsOfferedByTheOneBeforeAndPricedByItsUpgrades) {
  Launch();
  EXPECT_THAT(States(), ElementsAre(Unlocked, Locked, Mysterious, Mysterious, Mysterious, Mysterious));
  run.TakeWarnings();
  // Asking for the next biome before this one is complete warns and offers nothing.
  Biomes().CurrentAscendComplete();
  EXPECT_THAT(run.TakeWarnings(), ElementsAre("Next Ascend say it is complete but CurrentAscent (lawn.0) is not"));
  EXPECT_EQ(Biomes().LastAscendPayableId(), 0);
  Biome(0).SetStageId(static_cast<int>(Biome(0).StageNumberToComplete) - 1);
  EXPECT_EQ(Biome(1).Accessibility(), Locked);

  Complete(0);
  // Once biome 1 is offered, a later change of the stage in biome 0 must not withdraw the offer.
  Biome(0).SetStageId(100);
  // Biome 1 is priced but not bought, so the switch to it is refused.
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
  // This purchase does not go through: after the relaunch biome 2 is still priced, not unlocked.
  Biome(2).Buy();
  Relaunch();
  EXPECT_THAT(States(), ElementsAre(Unlocked, Unlocked, Priced, Mysterious, Mysterious, Mysterious));
  // The price is that of the speed upgrade at the level reached in biome 1, times 20, and it
  // survives the relaunch.
  EXPECT_EQ(Biome(2).Price(), IdleUpgradeData::Speed().Price[9] * 2 * 10);
}

TEST_F(BiomeRules, CompletingTheLastBiomeOffersNothing) {
  DataSave::Set("AscendManager_LastAscendUnlockId", 5);
  Launch();
  Complete(5);
  // The id runs one past the last biome, 5, so code that uses it as an index must ask
  // HaveNextAscend first.
  EXPECT_EQ(Biomes().LastAscendPayableId(), 6);
  EXPECT_FALSE(Biomes().HaveNextAscend());
  Relaunch();
  EXPECT_TRUE(Biome(5).IsComplete());
}

TEST_F(BiomeRules, AFifthBiomeThatWasNeverPricedIsOfferedOnceAndLeadsToTheSixth) {
  // The save has biome 3 far along at stage 500, yet the payable id never moved on to 4. The next
  // stage makes up for the missing offer.
  DataSave::Set("AscendManager_LastAscendUnlockId", 3);
  DataSave::Set("AscendManager_LastAscendPayableId", 3);
  DataSave::Set("Ascend3_StageId", 500);
  Launch();
  Biome(3).SetStageId(501);
  EXPECT_THAT(States(), ElementsAre(Unlocked, Unlocked, Unlocked, Unlocked, Priced, Mysterious));

  Relaunch();
  // Exactly the price is enough to buy.
  Wallet::Instance()->SetMoney(Biome(4).Price());
  Biome(4).Buy();
  Biomes().SetAscendId(4);
  Complete(4);
  EXPECT_EQ(Biome(5).Accessibility(), Priced);
}

TEST_F(BiomeRules, ValuesOutOfRangeAreBroughtIntoIt) {
  // Ids are brought to the last biome, 5, which leaves all six unlocked in spite of the negative
  // payable id. Negative stages, progress and levels become 0, and a level too high becomes the
  // highest there is.
  DataSave::Set("AscendManager_LastAscendUnlockId", 99);
  DataSave::Set("AscendManager_LastAscendPayableId", -4);
  DataSave::Set("Ascend5_StageId", -1);
  DataSave::Set("Ascend5_StageProgression", -20.f);
  DataSave::Set("Ascend5_UpgradeSpeedLevel", -3);
  DataSave::Set("Ascend5_UpgradeWorkersLevel", 9999);
  // Progress of 100 is lowered to 99, so that loading does not leave a stage already finished.
  DataSave::Set("Ascend4_StageProgression", 100.f);
  // A key without a biome number is read as the level of biome 0.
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
  // The last unlocked id below cannot be read, so this flag is what shows that biome 1 was bought.
  // The unreadable stage falls back to 0, and each of the two values logs one error.
  DataSave::Set("Ascend1_IsUnlocked", true);
  DataSave::Set("AscendManager_LastAscendUnlockId", "one");
  DataSave::Set("Ascend1_StageId", "three");
  Launch();

  EXPECT_EQ(Biomes().CurrentAscendId(), 1);
  EXPECT_EQ(Biome(1).StageId(), 0);
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("LastAscendUnlockId"), HasSubstr("Ascend1_StageId")));
}

/// The gauge of a biome, on its own: a fill, a preview that runs ahead, and a count of its two events.
class Gauge : public testing::Test {
protected:
  // The body runs after all members are initialized, so the listeners find the loaded gauge and
  // counters at zero.
  Gauge() {
    gauge.BeforeFilling.Add([this] { ++before; });
    gauge.AfterFilling.Add([this] { ++after; });
  }

  // The gauge fills the image on its own object and previews on a child. Both images start empty.
  FillProgressor& Load() {
    run.LoadScene(R"([{"name": "Gauge", "components": {"Image": {"fillAmount": 0}, "FillProgressor": {"_fill": "Gauge",
                       "_fillPreview": "Preview"}}, "children": [{"name": "Preview", "components": {"Image": {"fillAmount": 0}}}]}])");
    return run.Object("Gauge").Require<FillProgressor>();
  }

  float Shown() const { return gauge.ShowedFillAmount(); }
  float Preview() const { return run.Object("Preview").Require<Image>().FillAmount(); }

  TestRun run{modules::All()};
  // Loads the scene through the run, which must therefore be declared before it.
  FillProgressor& gauge = Load();
  int before = 0;
  int after = 0;
};

TEST_F(Gauge, ATargetAboveOneIsFullAndNothingMovesUntilAFill) {
  // Setting the amount changes the target and what IsFull answers, while the images wait for
  // UpdateShowedFill.
  gauge.SetFillAmount(1.4f);
  EXPECT_TRUE(gauge.IsFull());
  run.Wait(1);
  EXPECT_EQ(Shown(), 0);

  gauge.SetFillAmount(0.5f);
  EXPECT_FALSE(gauge.IsFull());
  // Even a fill without duration takes a frame to show, and it raises both events once.
  gauge.UpdateShowedFill(0);
  run.Step();
  EXPECT_EQ(Shown(), 0.5f);
  EXPECT_EQ(Preview(), 0.5f);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
}

TEST_F(Gauge, FillsByGameTimeWithThePreviewAhead) {
  gauge.SetFillAmount(1);
  gauge.UpdateShowedFill(1);
  run.Wait(0.5);
  // The tolerance is a little more than one frame, which adds 1/60.
  EXPECT_NEAR(Shown(), 0.5f, 0.02f);
  EXPECT_EQ(Preview(), 1);
  EXPECT_EQ(after, 0);

  // Two real seconds now amount to 0.002 of game time, so the fill has to stay where it was.
  Time::SetScale(0.001f);
  run.Wait(2);
  EXPECT_NEAR(Shown(), 0.5f, 0.02f);
  Time::SetScale(1);
  run.Wait(0.6);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(after, 1);
}

// An older fill must not finish by putting back a target that a newer one has replaced, as after a biome switch.
TEST_F(Gauge, TheNewestFillHasTheLastWordThoughBothEnd) {
  gauge.SetFillAmount(0.8f);
  gauge.UpdateShowedFill(1);
  run.Wait(0.3);
  gauge.SetFillAmount(0.2f);
  gauge.UpdateShowedFill(0);
  // Long enough for the older fill to reach its end at 1 second. Had it kept its own target, it
  // would put back 0.8 there.
  run.Wait(1.5);
  EXPECT_EQ(Shown(), 0.2f);
  EXPECT_EQ(Preview(), 0.2f);
  EXPECT_EQ(before, 2);
  EXPECT_EQ(after, 2);
}

// The launch's own fill is over before the gauge's frame starts listening.
TEST_F(BiomeRules, ABiomeCompletedBeforeTheLaunchIsTickedOffAtOnce) {
  DataSave::Set("Ascend0_StageId", 1000);
  Launch();
  run.Wait(1);
  EXPECT_EQ(run.Object("Done").LocalScale(), Vec3(1));
}

TEST_F(BiomeRules, TheLookFollowsTheBiomeOnScreen) {
  // Collects the scenery meshes found in the scene, to show that a switch leaves one and not two.
  const auto sceneries = [] {
    std::vector<std::string> names;
    for (const MeshRenderer* renderer : Scenes::FindAll<MeshRenderer>()) {
      if (renderer->Owner().Name().ends_with("Scenery")) names.push_back(renderer->Owner().Name());
    }
    return names;
  };
  DataSave::Set("AscendManager_LastAscendUnlockId", 5);
  Launch();
  EXPECT_THAT(sceneries(), ElementsAre("SpaceScenery"));
  // The last biome has no successor, so the notice takes the place of the next biome's icon.
  EXPECT_TRUE(run.Object("ComingSoon").IsActive());
  EXPECT_FALSE(run.Object("NextWorldIcon").IsActive());

  Biomes().SetAscendId(0);
  // The look follows the switch in the next frame.
  run.Step();
  EXPECT_THAT(sceneries(), ElementsAre("LawnScenery"));
  EXPECT_FALSE(run.Object("ComingSoon").IsActive());
  EXPECT_EQ(run.Object("NextWorldIcon").Require<Image>().GetSprite(), Biome(1).Property->MapVisual);
}

TEST_F(BiomeRules, TappingTheBiomeOnScreenOnlyClosesTheMap) {
  DataSave::Set("AscendManager_LastAscendUnlockId", 1);
  Launch();
  WorldMapButton& button = *Scenes::Find<WorldMapButton>();
  button.Open();
  AscendMap& map = *AscendMap::Instance();
  Time::SetScale(0.5f);
  // Biome 1 is already on screen, so the tap starts closing the map and sets the time scale back
  // to 1.
  map.OnClick(1);
  EXPECT_EQ(Time::Scale(), 1);
  // A second tap while the map is closing must not switch biomes, which the check of the current
  // id confirms a second later.
  map.OnClick(0);
  run.Wait(0.15);
  // Closing takes between 0.15 and 0.25 seconds, during which the map still counts as open.
  EXPECT_TRUE(map.IsOpen());
  run.Wait(0.1);
  EXPECT_FALSE(map.IsOpen());
  run.Wait(1);
  EXPECT_EQ(Biomes().CurrentAscendId(), 1);

  button.Open();
  // The same tap on a map that was opened afresh does switch, and closes the map too.
  map.OnClick(0);
  run.Wait(1);
  EXPECT_EQ(Biomes().CurrentAscendId(), 0);
  EXPECT_FALSE(map.IsOpen());
}

}  // namespace
