#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/guide_flags.h"
#include "game/economy/upgrade_button.h"
#include "game/economy/upgrade_button_manager.h"
#include "game/economy/upgrade_buttons_utils.h"
#include "game/guide/guide_manager.h"
#include "game/offers/bonus_gain.h"
#include "game/offers/in_game_rewarded_proposal.h"
#include "game/offers/reward_event_trigger.h"
#include "game/offers/rewarded_button.h"
#include "game/offers/rewarded_button_container.h"
#include "game/offers/social/social_reward_button.h"
#include "game/offers/upgrade_by_ads.h"
#include "game/offers/vip_panel.h"
#include "game/panels/exits_panel.h"
#include "game/panels/interstitial_button.h"
#include "game/panels/origin_ads_rect.h"
#include "game/panels/setting_panle.h"
#include "game/panels/sound_manager.h"
#include "game/running_game.h"
#include "support/stand_ins.h"

using namespace engine;
using namespace Pellmoor;
using testing::HasSubstr;

namespace {

class OffersTest : public RunningGame {
protected:
  /// With the nest closed, money comes from rewards alone.
  void LaunchWithoutIncome() {
    // The launch comes first because the nest and the wallet are taken from the running game;
    // zeroing the money last drops whatever was there by then.
    Launch();
    Nest().RemoveFood();
    Wallet::Instance()->SetMoney(0);
  }

  template <class T>
  T& The(std::string_view name) {
    return run.Object(name).Require<T>();
  }

  static BigInteger DearerPrice(int biome) {
    // The price is asked of the loaded scene, so this works only after a launch.
    return Scenes::Find<UpgradeButtonsUtils>()->GetHighestPriceWithoutStrength(biome);
  }
};

TEST_F(OffersTest, TheVipAmountsAreOneAndThreeUpgradesOfTheBiomeOnScreen) {
  // Both saved ids have to be in place before the launch, which is when biome 2 becomes the one on
  // screen.
  DataSave::Set("AscendManager_LastAscendUnlockId", 2);
  DataSave::Set("AscendManager_LastAscendPayableId", 2);
  LaunchWithoutIncome();
  BonusGain& gift = *Scenes::Find<BonusGain>();
  // Until UpdatePotentialGain has worked out an amount there is nothing to multiply, so this pays
  // zero.
  gift.WinMultiGain();
  EXPECT_EQ(Money(), 0);

  gift.UpdatePotentialGain();
  gift.WinGain();
  EXPECT_EQ(Money(), DearerPrice(2) * 100);
  gift.WinMultiGain();
  // The triple gain of 300 prices comes on top of the single one of 100 already in the wallet.
  EXPECT_EQ(Money(), DearerPrice(2) * 400);
}

TEST_F(OffersTest, ATapOnAnAdvertisementThatIsNoLongerReadyFailsAtOnce) {
  Launch();
  run.Wait(3);
  auto& button = The<RewardedButtonPackage::RewardedButton>("DoubleMoneyButton");
  std::string events;
  button.onSuccess.Add([&] { events += "success "; });
  button.afterRewarded.Add([&] { events += "after"; });

  // Readiness is withdrawn after the button has been set up, so the tap itself has to find out.
  Channel().behaviour.adsReady = false;
  button.ShowRewarded();
  // Failure still runs afterRewarded, so code that waits for the end of an advertisement goes on,
  // while onSuccess stays silent. The attempt counts as a play but not as a finish.
  EXPECT_EQ(events, "after");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(button.IsWatchingRewarded());
  EXPECT_EQ(Channel().StatisticsCount("onVideoPlay", "double_bvel"), 1u);
  EXPECT_EQ(Channel().StatisticsCount("onVideoFinish", "double_bvel"), 0u);
}

// The guide's double money is free. Once the guide is put away, by a win for example, the offer waits for its
// advertisement again.
TEST_F(OffersTest, TheDoubleMoneyButtonIsFreeOnlyWhileItsGuideShows) {
  Preferences::SetInt(GuideFlags::DoubleAward, 0);
  Launch();
  // With no advertisement ready, the guide is the one thing that can keep the button active.
  Channel().behaviour.adsReady = false;
  ASSERT_TRUE(run.WaitUntil([] { return Guider::GuideManager::inst().isShowing(); }));
  const SceneObject& button = run.Object("DoubleMoneyButton");
  ASSERT_TRUE(button.IsActive());

  Scenes::Find<UpgradeButtonManager>()->HideGuid();
  run.Step();
  EXPECT_FALSE(button.IsActive());
}

TEST_F(OffersTest, TheRotationAsksReadinessByThePlaceInThePool) {
  Launch();
  // Only the second placement is ready. The vip offer starts in the second place, but once the
  // squad has left the front the speed offer stands there and gets the answer.
  Channel().behaviour.placementsReady = {{"buff_bvel", false}, {"home_bvel", true}, {"fast_bvel", false}};
  std::vector<std::string> shown;
  for (const char* name : {"SquadOffer", "VipOffer", "DoubleSpeedOffer"}) {
    The<InGameRewardedProposal>(name).AfterDisp.Add([&shown, name] { shown.emplace_back(name); });
  }

  // The squad sits out and comes back last, which moves the speed offer to the second place.
  Scenes::Find<RewardEventTrigger>()->TriggerAntsSquad();
  ASSERT_TRUE(run.WaitUntil([&] { return shown.size() == 3; }, 1000));
  EXPECT_THAT(shown, testing::Each("DoubleSpeedOffer"));
}

TEST_F(OffersTest, PeriodsOfNoLengthCountAsOver) {
  Launch();
  auto& offer = The<InGameRewardedProposal>("DoubleMoneyOffer");
  offer.Disp();
  // Both durations are zero here, so a plain quotient of elapsed time and length would have no
  // value; the progress reads as complete instead.
  EXPECT_EQ(offer.GetCurrentDisplayProgression(), 1);
  EXPECT_EQ(offer.GetCurrentRewardProgression(), 1);
}

TEST_F(OffersTest, TheBadgeTakesNoMoneyForATrackThatReachedItsTopMeanwhile) {
  LaunchWithoutIncome();
  Channel().behaviour.adSeconds = 1;
  UpgradeByAds& badge = The<UpgradeByAds>("UpgradeBadge");
  // The advertisement lasts one second, and the loop below takes the speed track to its top while
  // it still runs. The reward then arrives for a track that has no level left to give.
  badge.ShowAds();
  badge.btnClick();
  UpgradeButton& speed = The<UpgradeButton>("SpeedButton");
  while (!speed.IsLevelMax()) speed.OnUpgrade();

  // Set after the loop, so that any difference later can come only from the badge.
  Wallet::Instance()->SetMoney(1'000'000'000);
  run.Wait(2);
  EXPECT_EQ(Money(), 1'000'000'000);
  EXPECT_FALSE(speed.isCanAds);
}

TEST_F(OffersTest, AnOwedSocialRewardIsPaidOnceHoweverEarlyFocusReturns) {
  // The save says that the link was opened in an earlier run, so a reward is owed from the first
  // frame on.
  DataSave::Set("Facebook_linkOpened", true);
  run.Runtime().Launch();
  // Focus comes back before each of the first sixty frames, so some of the returns fall into a
  // start that is not yet finished. A reward paid twice would add DearerPrice(0) a second time.
  for (int frame = 0; frame < 60; ++frame) {
    run.Runtime().SetFocus(false);
    run.Runtime().SetFocus(true);
    run.Step();
  }
  EXPECT_EQ(Money(), 320 + DearerPrice(0));

  The<SocialRewardButton>("NewsRow").OpenLink();
  EXPECT_THAT(run.device->openedAddresses, testing::ElementsAre("https://twitter.example.com/pellmoor"));
}

TEST_F(OffersTest, TheExampleSceneRepeatsOneRewardAndProposesTheOtherAgainAfterAPause) {
  Scenes::LoadAsync("developer/rewarded_example", LoadMode::Single);
  run.Wait(0.2);
  for (const char* button : {"WatchForGold", "WatchForGold", "WatchOnce"}) {
    The<Button>(button).onClick();
    run.Wait(0.1);
  }
  // Gold was watched twice, so the same button can pay again, whereas "WatchOnce" puts its
  // proposition away and leaves the continue button.
  EXPECT_EQ(The<Text>("GoldText").GetText(), "200");
  EXPECT_FALSE(run.Object("Proposition").IsActive());
  ASSERT_TRUE(run.Object("ExampleContinue").IsActive());

  The<Button>("ExampleContinue").onClick();
  // The pause ends between 2.4 and 2.6 seconds: at the first moment both objects are still hidden,
  // at the second the proposition is back.
  run.Wait(2.4);
  EXPECT_FALSE(run.Object("Proposition").IsActive() || run.Object("ExampleContinue").IsActive());
  run.Wait(0.2);
  EXPECT_TRUE(run.Object("WatchOnce").IsActiveInScene());
}

TEST_F(OffersTest, AContainerHidesWhenItsTimeIsUpOrItsRewardIsObtained) {
  // The dots make the holder its own proposal and fill image. The button sits in a child, where
  // the container has to find it.
  run.LoadScene(R"([{"name": "Holder", "components": {
    "Animator": {"controller": {"parameters": {"Displayed": false}, "states": {"Rest": {}}}}, "Image": {},
    "InGameRewardedProposal": {"ProposalDuration": 4},
    "RewardedButtonContainer": {"_rewardedProposal": ".", "_fillImage": "."}},
    "children": [{"name": "Watch", "components": {"Button": {}, "RewardedButton": {}}}]}])");
  run.Wait(0.1);
  auto& holder = The<RewardedButtonContainer>("Holder");
  int hides = 0;
  holder.AfterHide.Add([&] { ++hides; });

  holder.Disp();
  run.Wait(3);
  // After 3 of 4 seconds the image shows the time left, 1 - 3 / 4 = 0.25.
  EXPECT_NEAR(The<Image>("Holder").FillAmount(), 0.25, 0.01);
  run.Wait(1.1);
  EXPECT_EQ(hides, 1);

  holder.Disp();
  The<Button>("Watch").onClick();
  run.Wait(0.1);
  EXPECT_EQ(hides, 2);
  // Five seconds outlast the proposal's four, so a timer still running after the reward would hide
  // the container a third time.
  run.Wait(5);
  EXPECT_EQ(hides, 2);
}

TEST_F(OffersTest, TheVipPanelIsNeverTheWelcomeBackPanelBuiltLikeIt) {
  // The welcome panel comes first in the scene, so a search by something the two panels share
  // would meet it before the vip panel.
  run.LoadScene(R"([{"name": "Welcome", "components": {"WelcomebackPanel": {}}},
                    {"name": "Vip", "components": {"VipPanel": {}}}])");
  ASSERT_TRUE(VipPanel::Instance());
  EXPECT_EQ(VipPanel::Instance()->Owner().Name(), "Vip");
}

using PanelsTest = OffersTest;

TEST_F(PanelsTest, SoundSwitchesAreSavedAndShownAtTheFirstOpening) {
  const auto offMarkShows = [&](std::string_view button) { return run.Object(button).Child(0).IsActive(); };
  // Asks for the manager on each call, so no reference from before Relaunch is used after it.
  const auto source = [&](const char* name) -> AudioSource& {
    return SoundManager::Instance()->Owner().FindChild(name)->Require<AudioSource>();
  };
  Launch();
  EXPECT_TRUE(source("Music").IsPlaying());
  SoundManager::Instance()->play_stop_music();
  SoundManager::Instance()->play_stop_effect();

  // Both switches were turned off in the run before, so silence from here on shows that they were
  // saved. The child shown on a toggle is its off mark.
  Relaunch();
  SoundManager::Instance()->play_effect(AudioType::UPGRADE);
  EXPECT_FALSE(source("Music").IsPlaying());
  EXPECT_FALSE(source("Effects").IsPlaying());
  SettingPanle::Instance()->ShowPanle();
  EXPECT_TRUE(offMarkShows("MusicToggle") && offMarkShows("EffectsToggle"));

  The<Button>("MusicToggle").onClick();
  EXPECT_TRUE(source("Music").IsPlaying());
  EXPECT_FALSE(offMarkShows("MusicToggle"));
}

TEST_F(PanelsTest, TheBackKeyOpensTheChannelsDialogOrElseTheGamesOwn) {
  Launch();
  // While the channel has a dialog and the player stays, the game's own panel must remain closed;
  // the second press finds no such dialog and falls back to the panel.
  Channel().behaviour.exitDialog = host::ExitDialog::Stay;
  Input::PushBack();
  run.Step();
  EXPECT_FALSE(ExitsPanel::Instance()->isShow);

  Channel().behaviour.exitDialog = host::ExitDialog::Absent;
  Input::PushBack();
  run.Step();
  EXPECT_TRUE(ExitsPanel::Instance()->isShow);
  EXPECT_THAT(Channel().TakeCalls(), testing::IsSupersetOf({HasSubstr("load_msg"), HasSubstr("exit_game")}));
  ExitsPanel::Instance()->OnExitClick();
  EXPECT_TRUE(run.Runtime().QuitRequested());
}

TEST_F(PanelsTest, TheNativeAreaSizesItselfAndOpensWhatWasAskedBeforeItsStart) {
  run.LoadScene(R"([{"components": {"Canvas": {}}, "children": [
    {"name": "Area", "components": {"RectTransform": {"size": [600, 800]}, "OriginAdsRect": {"realTrans": "Ad"}},
     "children": [{"name": "Ad", "components": {"RectTransform": {}}}]}]}])");
  The<OriginAdsRect>("Area").ShowAds("first");
  The<OriginAdsRect>("Area").ShowAds("second");
  // Neither request reaches the channel before the first frame, and then only the later one does:
  // a new request replaces the waiting one.
  EXPECT_THAT(Channel().TakeCalls(), testing::IsEmpty());
  run.Step();
  EXPECT_THAT(Channel().TakeCalls(), testing::ElementsAre(HasSubstr("second")));
  // The width is taken from the area; the height of 800 is not.
  EXPECT_EQ(The<RectTransform>("Ad").Size(), Vec2(600, 336));
  EXPECT_EQ(run.Object("Ad").LocalPosition().y, -75);
}

TEST_F(PanelsTest, TheInterstitialButtonIgnoresASecondPressWithinASecond) {
  run.LoadScene(R"([{"name": "Next", "components": {"Button": {}, "InterstitialButton": {}}}])");
  std::string events;
  The<InterstitialButton>("Next").OnClick.Add([&] { events += 'c'; });
  The<InterstitialButton>("Next").AfterInter.Add([&] { events += 'a'; });
  // The presses fall at 0, 0.6 and 1.2 seconds. The second is ignored and does not start the
  // second anew, so the third counts although it follows just 0.6 later.
  for (int press = 0; press < 3; ++press) {
    The<Button>("Next").onClick();
    run.Wait(0.6);
  }
  EXPECT_EQ(events, "caca");
}

}  // namespace
