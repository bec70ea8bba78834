/*
 * Drives the ads manager through a scripted provider and checks the requests it makes, the
 * promises it returns and the analytics lines it sends. A test calls the manager, the manager asks
 * the provider, and the test raises the provider's event as the answer. Order matters: the config
 * is written first, then the manager's Init makes the provider reachable. Requests and sent lines
 * are emptied when taken, so a check sees what came since the last take. The closing tests use the
 * modules without a scripted provider.
 */
#include "ads/ads_modules.h"
#include "ads/mediation/ads_events.h"
#include "ads/mediation/ads_manager.h"
#include "ads/monetization/monetization_manager.h"
#include "analytics/analytics_center.h"
#include "data/cache/data_cache.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "support/recording_provider.h"
#include "support/test_run.h"

using namespace testing;
using namespace Tovrin::Services::Monetization;
using engine::Promise;
using Tovrin::Services::ExternalServices::Analytics::AnalyticsCenter;

namespace {

constexpr char Spy[] = "Spy", Amplitude[] = "Amplitude";

/// Notes what it is asked. The test raises the answers, unless it has asked for them to come inside the call.
struct ScriptedProvider final : Ads::IAdsProvider {
  std::string Name() const override { return "applovinmax"; }
  bool IsReady() const override { return true; }
  void SetUserConsent(bool) override {}
  void Init(Ads::AdsManager& manager) override {
    SetupConfigurations(manager);
    // Provider() dereferences this pointer unchecked, so it may be used only after the manager's
    // Init has got here. The pointer owns nothing, and a start after Restart stores the new
    // provider over it.
    engine::State<ScriptedProvider*>() = this;
  }

  void LoadInterstitial() override { Asked("load interstitial", InterstitialLoaded); }
  void LoadRewarded() override { Asked("load rewarded", RewardedLoaded); }
  void LoadBanner() override { Asked("load banner", BannerLoaded); }
  void DisplayInterstitial() override { Asked("display interstitial", InterstitialClosed); }
  // The scripted answer to a display is its close, with no reward. A test that wants one raises
  // RewardedRewarded itself.
  void DisplayRewarded() override { Asked("display rewarded", RewardedClosed); }
  // Sends no answer even when answersAtOnce is set: the manager counts a loaded banner as
  // displayed without hearing back.
  void DisplayBanner() override { requests.push_back("display banner"); }
  void HideBanner() override { Asked("hide banner", BannerHidden); }

  // Records before it answers, because an answer can make the manager ask for more inside the same
  // call. Answering first would list the nested load ahead of the display that caused it.
  void Asked(const char* request, const engine::Event<std::string_view>& answer) {
    requests.push_back(request);
    if (answersAtOnce) answer("");
  }
  std::vector<std::string> TakeRequests() { return std::exchange(requests, {}); }

  std::vector<std::string> requests;
  bool answersAtOnce = false;
};

// The manager finds the provider through this registration and is never handed one. Without it
// Init throws, as a later test shows.
void RegisterScripted(engine::TypeRegistry& types) {
  types.Add<ScriptedProvider, Ads::IAdsProvider>("Test.ScriptedProvider");
  RecordingProvider<Spy>::Register(types);
  RecordingProvider<Amplitude>::Register(types);
}

// Extra fields go in just before the closing brace, so they must begin with a comma. A second call
// lets a test override what the fixture wrote. The template's object is named Loading, which is
// what ShowsLoadingScreen searches for.
void Configure(TestRun& run, const std::string& fields = "") {
  run.WriteAsset("loading.json", R"({"name": "Loading"})");
  run.WriteAsset("Ads/AdsConfig.json", R"({"type": "AdsConfigProvider", "adMobAndroidId": "id",
                                           "loadingScreenTemplate": "loading")" +
                                           fields + "}");
}

// Flattens a promise into one text. An expected refusal resolves to false while a rejection yields
// its message, so the error is looked at before the result.
std::string Outcome(const Promise<bool>& promise) {
  if (!promise.IsSettled()) return "pending";
  return promise.Error() ? engine::MessageOf(promise.Error()) : promise.Result() ? "true" : "false";
}

// The member run is constructed before the constructor's body, so the config is in place before a
// test first reaches the manager.
struct Mediation : Test {
  Mediation() { Configure(run); }

  static Ads::AdsManager& Manager() { return *MonetizationManager::Instance().AdsContainer().Service; }
  static ScriptedProvider& Provider() { return *engine::State<ScriptedProvider*>(); }
  static std::vector<std::string> Sent() { return Recorded(Spy).Take(); }
  static bool ShowsLoadingScreen() { return engine::Scenes::FindObject("Loading") != nullptr; }

  /// Leaves both preloads unanswered.
  static void Start() {
    AnalyticsCenter::Init();
    Manager().Init();
    Provider().ProviderInitialized(true);
    // Drops the lines and requests of the start itself, so that a test's first check sees only
    // what the test caused.
    Forget();
  }
  // Answering both preloads also keeps their timeouts and retries from adding lines to later
  // checks.
  static void StartLoaded() {
    Start();
    Provider().InterstitialLoaded("");
    Provider().RewardedLoaded("");
    Forget();
  }
  static void Forget() {
    Sent();
    Provider().TakeRequests();
  }
  // Payments are counted apart from the promise, which tells whether the video closed well and can
  // be true without a reward.
  Promise<bool> ShowRewarded(bool loadingScreen = false) {
    return Manager().DisplayRewarded(
        "shop", [this] { ++rewards; }, loadingScreen);
  }

  TestRun run{AdsModules(RegisterScripted)};
  int rewards = 0;
};

// A banner requested before Init stays pending until the provider reports, and even a failed
// report releases it. The interstitial is missing from the requests because its preload is off,
// and the start's promise waits for the rewarded answer.
TEST_F(Mediation, TheStartPreloadsWaitsAsConfiguredAndReleasesEarlyRequests) {
  Configure(run,
            R"(, "rewardedPreloadingType": "PRELOADING_AND_WAITING", "interstitialPreloadingType": "NO_PRELOADING")");
  run.WriteAsset("Ads/ApplovinMAXConfig.json", R"({"type": "ApplovinMAXConfig", "androidBannerId": "b"})");
  AnalyticsCenter::Init();
  Sent();
  const Promise<bool> early = Manager().DisplayBanner();
  const Promise<> started = Manager().Init();
  Manager().Init();
  EXPECT_EQ(dynamic_cast<const Ads::ApplovinMAXConfig&>(*Provider().SpecificConfiguration).AndroidBannerId(), "b");
  EXPECT_EQ(Outcome(early), "pending");

  Provider().ProviderInitialized(false);
  EXPECT_THAT(Provider().TakeRequests(), ElementsAre("load banner", "load rewarded"));
  // FAILED is occurrence 2, directly after START, so the second Init sent no START of its own.
  EXPECT_THAT(Sent(),
              IsSupersetOf({"initialize ad provider 1 {occurence=1, provider name=applovinmax, state=START}",
                            "initialize ad provider 1 {occurence=2, provider name=applovinmax, state=FAILED}"}));
  EXPECT_FALSE(started.IsSettled());
  Provider().RewardedLoaded("");
  EXPECT_TRUE(started.IsResolved());
  EXPECT_TRUE(Manager().IsRewardedReady());
}

// A reward that arrives first is held until the close, which pays it, reports success and asks for
// the next video. The delay of -1 marks a reward that came before the close.
TEST_F(Mediation, ARewardBeforeTheCloseIsHandedOverAtTheClose) {
  StartLoaded();
  const Promise<bool> shown = ShowRewarded();
  Provider().RewardedRewarded();
  EXPECT_EQ(rewards, 0);
  Provider().RewardedClosed("");
  // Passes the five seconds after which a missing reward is reported as a skip, so a wrong skip
  // would show up below.
  run.Wait(6);

  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Outcome(shown), "true");
  EXPECT_THAT(Provider().TakeRequests(), ElementsAre("display rewarded", "load rewarded"));
  // These events are counted once for each recorder: the click is occurrence 1 for Amplitude and 2
  // here. The second load is therefore occurrence 4.
  EXPECT_THAT(Sent(), ElementsAre("button clicked rewarded 1 {location=shop, occurence=2}",
                                  "start display rewarded 1 {location=shop, occurence=2}",
                                  "success display rewarded 1 {location=shop, occurence=2, rewardedeventdelay=-1f}",
                                  "start load rewarded 1 {occurence=4}"));
  EXPECT_THAT(Recorded(Amplitude).lines,
              Contains("button clicked rewarded 1 {ad event action=button clicked, ad event status=start, "
                       "ad type=rewarded, location=shop, occurence=1}"));
}

// A close without a reward is not judged at once. The reward 2 seconds later gives the delay 2f,
// and the wait after it passes the five second mark without a skip.
TEST_F(Mediation, ARewardSoonAfterTheCloseIsNoSkip) {
  StartLoaded();
  ShowRewarded();
  Provider().RewardedClosed("");
  Sent();
  run.Wait(2);
  EXPECT_EQ(rewards, 0);
  Provider().RewardedRewarded();
  run.Wait(6);
  EXPECT_THAT(Sent(), ElementsAre(HasSubstr("rewardedeventdelay=2f")));
  // A repeated report for the same video must not pay again.
  Provider().RewardedRewarded();
  EXPECT_EQ(rewards, 1);
}

// Nothing is sent 4.9 seconds after the close and the skip is there at 5.1. The skip ends only the
// reporting: the payment callback is kept, so a later reward still pays.
TEST_F(Mediation, ACloseWithoutARewardIsReportedAsSkippedButALateRewardCounts) {
  StartLoaded();
  ShowRewarded();
  Provider().RewardedClosed("");
  Sent();
  run.Wait(4.9);
  EXPECT_THAT(Sent(), IsEmpty());
  run.Wait(0.2);
  EXPECT_THAT(Sent(), ElementsAre("skipped rewarded 1 {location=shop, occurence=2}"));
  EXPECT_EQ(rewards, 0);
  Provider().RewardedRewarded();
  EXPECT_EQ(rewards, 1);
}

// Each close needs its own countdown, since the second video runs while the first countdown is
// still open. One shared timer would lose a skip.
TEST_F(Mediation, TwoVideosSkippedInARowAreBothReported) {
  StartLoaded();
  for (int video = 0; video < 2; ++video) {
    ShowRewarded();
    Provider().RewardedClosed("");
    // Readies the next video; without it the second display would have nothing to show.
    Provider().RewardedLoaded("");
    run.Wait(1);
  }
  Sent();
  // The closes came at 0 and 1 seconds and the clock stands at 2. The skips fall due at 5 and 6,
  // both before 7.
  run.Wait(5);
  EXPECT_THAT(Sent(), ElementsAre(HasSubstr("skipped rewarded"), HasSubstr("skipped rewarded")));
}

// The pause between interstitials ends somewhere between 20 and 31 seconds after a good close. A
// close with an error does not restart it, so the display right after "broken" is allowed.
TEST_F(Mediation, InterstitialsArePacedFromTheLastThatClosedWell) {
  StartLoaded();
  const auto show = [](const char* error) {
    const Promise<bool> shown = Manager().DisplayInterstitial("win", true, false);
    // A promise that is already settled means a refusal, with no display to answer. Otherwise the
    // close settles it and the load readies the next one, so that a later refusal can only come
    // from the pacing.
    if (!shown.IsSettled()) Provider().InterstitialClosed(error), Provider().InterstitialLoaded("");
    return Outcome(shown);
  };
  run.Wait(31);
  EXPECT_EQ(show("broken"), "false");
  EXPECT_THAT(Sent(), Contains("failed display interstitial 1 {error=broken, location=win, occurence=2}"));
  EXPECT_EQ(show(""), "true");

  run.Wait(20);
  Forget();
  EXPECT_EQ(show(""), "false");
  // The refusal comes from the manager alone; the provider is not asked. With 11 more seconds the
  // pause reaches 31 and the display goes through.
  EXPECT_THAT(Provider().requests, IsEmpty());
  run.Wait(11);
  EXPECT_EQ(show(""), "true");
}

// Six tries are the first load and five retries, with waits doubling from 0.5 to 8 seconds. The
// sixth failure ends the round and is the one reported as failed.
TEST_F(Mediation, AFailingLoadIsTriedSixTimesWithGrowingWaits) {
  Start();
  // Settles the other preload, so the requests and lines below belong to the rewarded one.
  Provider().InterstitialLoaded("");
  Sent();
  int index = 0;
  for (const double wait : {0.5, 1.0, 2.0, 4.0, 8.0}) {
    Provider().RewardedLoaded("no ads");
    const double failedAt = engine::Time::Now();
    // The predicate empties the list as it looks, so the next round waits for a new request.
    ASSERT_TRUE(run.WaitUntil([] { return !Provider().TakeRequests().empty(); }));
    EXPECT_NEAR(engine::Time::Now() - failedAt, wait, 0.04);
    EXPECT_THAT(Sent(), ElementsAre(StartsWith(fmt::format("retry load rewarded 1 {{index={},", ++index))));
  }
  Provider().RewardedLoaded("no ads");
  run.Wait(60);
  // The waits add up to 0.5 + 1 + 2 + 4 + 8 = 15.5 seconds, and the response time spans the whole
  // round in milliseconds. The pattern accepts 15500 to 15699; its last dot matches the closing
  // brace.
  EXPECT_THAT(Sent(), ElementsAre(MatchesRegex("failed load rewarded 1 .error=no ads, .*response time=15[56]...")));
  EXPECT_THAT(Provider().requests, IsEmpty());

  // Giving up is not final: the display is refused, but it starts a new load.
  EXPECT_EQ(Outcome(ShowRewarded()), "false");
  EXPECT_THAT(Provider().requests, ElementsAre("load rewarded"));
}

TEST_F(Mediation, ALoadWithoutAnAnswerIsReportedAndStaysPending) {
  Start();
  // With the game's time scale at 0 the report still comes after about 30 seconds, so the timeout
  // must not be measured in scaled time.
  engine::Time::SetScale(0);
  Provider().InterstitialLoaded("");
  Sent();
  run.Wait(29.9);
  EXPECT_THAT(Sent(), IsEmpty());
  run.Wait(0.2);
  EXPECT_THAT(Sent(), ElementsAre(StartsWith("timeout load rewarded")));

  // A timeout only reports. The load still counts as open, so this refusal asks for no second one,
  // unlike the refusal after six failures.
  EXPECT_EQ(Outcome(ShowRewarded()), "false");
  EXPECT_THAT(Sent(), ElementsAre(StartsWith("button clicked"), StartsWith("no fill rewarded")));
  EXPECT_THAT(Provider().requests, IsEmpty());
}

// Two requests made during the same load share one display, and one close settles both.
TEST_F(Mediation, TheLoadingScreenGivesWayToTheAdvertisement) {
  Start();
  const Promise<bool> shown = ShowRewarded(true), joined = ShowRewarded(true);
  run.Wait(1);
  EXPECT_TRUE(ShowsLoadingScreen());
  Provider().RewardedLoaded("");
  // Goes past the screen's two second limit. Once the advertisement is up, that limit no longer
  // settles the promise.
  run.Wait(3);
  EXPECT_FALSE(ShowsLoadingScreen());
  EXPECT_THAT(Provider().requests, ElementsAre("display rewarded"));
  EXPECT_EQ(Outcome(shown), "pending");
  Provider().RewardedClosed("");
  EXPECT_EQ(Outcome(shown) + Outcome(joined), "truetrue");
}

// The request is given up between 1.9 and 2.1 seconds. A video that arrives afterwards is kept
// ready for the next request and does not interrupt the player.
TEST_F(Mediation, TheLoadingScreenGivesUpAfterTwoSecondsAndALateLoadIsNotShown) {
  Start();
  const Promise<bool> shown = ShowRewarded(true);
  run.Wait(1.9);
  EXPECT_EQ(Outcome(shown), "pending");
  run.Wait(0.2);
  EXPECT_EQ(Outcome(shown), "false");
  EXPECT_FALSE(ShowsLoadingScreen());
  EXPECT_THAT(Sent(), Contains(StartsWith("no fill rewarded")));

  Provider().RewardedLoaded("");
  EXPECT_THAT(Provider().requests, IsEmpty());
  EXPECT_TRUE(Manager().IsRewardedReady());
}

// The failure takes the screen away, but the request lives on until its two seconds are over. The
// retry goes out after 0.5 seconds and is answered at 1, so the video is still displayed.
TEST_F(Mediation, AFailedLoadRemovesTheScreenButARetryInTimeIsStillShown) {
  Start();
  ShowRewarded(true);
  Provider().RewardedLoaded("no ads");
  run.Wait(1);
  EXPECT_FALSE(ShowsLoadingScreen());
  Provider().RewardedLoaded("");
  run.Wait(1.1);
  EXPECT_THAT(Provider().requests, ElementsAre("load rewarded", "display rewarded"));
}

TEST_F(Mediation, ABannerIsShownHiddenAndShownAgainWithItsBackground) {
  run.LoadScene(
      R"([{"name": "Banner", "components": {"Canvas": {}, "BannerBackgroundBehaviour": {"Background": "Back"}},
                     "children": [{"name": "Back", "active": false, "components": {"Image": {}}}]}])");
  StartLoaded();
  EXPECT_EQ(Outcome(Manager().DisplayBanner()), "false");
  // Hiding while the load is open overrides the earlier display: when the banner arrives, the
  // provider is told to hide it.
  Manager().HideBanner(false);
  EXPECT_THAT(Provider().TakeRequests(), ElementsAre("load banner"));
  Provider().BannerLoaded("");
  EXPECT_THAT(Provider().TakeRequests(), ElementsAre("hide banner"));
  EXPECT_EQ(Outcome(Manager().ReDisplayBanner()), "false");

  Provider().answersAtOnce = true;
  // The banner is loaded by now, so no new load is requested. The background child is switched on
  // and off together with the banner.
  const Promise<bool> shown = Manager().DisplayBanner();
  EXPECT_TRUE(Manager().IsDisplayingBanner() && run.Object("Back").IsActive());
  Manager().HideBanner(true);
  EXPECT_FALSE(Manager().IsDisplayingBanner() || run.Object("Back").IsActive());
  EXPECT_EQ(Outcome(shown), "false");
  EXPECT_THAT(Sent(), Contains("success display banner 1 {occurence=2}"));

  Manager().HideBanner(true);
  Manager().ReDisplayBanner();
  EXPECT_THAT(Provider().requests, ElementsAre("display banner", "hide banner", "hide banner", "display banner"));
}

// The close and the next load are raised before the display call returns, so the manager must be
// ready for answers before it asks. Passing false as the second argument turns the pacing off,
// which allows two displays in a row.
TEST_F(Mediation, AProviderMayAnswerInsideTheCall) {
  StartLoaded();
  Provider().answersAtOnce = true;
  for (int round = 0; round < 2; ++round)
    EXPECT_EQ(Outcome(Manager().DisplayInterstitial("win", false, false)), "true");
  // Exceeds the 30 second timeout, to show that a load answered inside its own call leaves no
  // timeout running.
  run.Wait(40);
  EXPECT_TRUE(Manager().IsInterstitialReady());
  EXPECT_THAT(Sent(), Not(Contains(StartsWith("timeout"))));
}

TEST_F(Mediation, CountsOutliveTheRunExceptTheBanners) {
  using Tovrin::Services::ExternalServices::Ads::AdsEvents;
  const auto watch = [this] {
    ShowRewarded();
    Provider().RewardedRewarded();
    Provider().RewardedClosed("");
    Provider().RewardedLoaded("");
    Provider().BannerHidden("");
  };
  StartLoaded();
  watch();
  watch();
  // Drops the cached data, so the counts read next must have been stored elsewhere.
  Tovrin::DataCache::RemoveAll();
  EXPECT_EQ(Tovrin::DataCache::GetJSONObject("ADS_EVENTS_DATA").ToString(),
            R"({"REWARDED count":2,"INTERSTITIAL count":0,"BANNER count":2})");

  run.Restart();
  StartLoaded();
  watch();
  // The rewarded count goes on from 2 to 3, while the banner count begins again at 1.
  EXPECT_THAT(Sent(),
              IsSupersetOf({StartsWith("success display rewarded 3 "), StartsWith("success display banner 1 ")}));
  // 1.2345 seconds are sent as 1234 whole milliseconds, and the caller's location is merged with
  // the event's own fields.
  AdsEvents::FailedLoadAd(AdType::AD_TYPE::CROSS_PROMO, "e", 1.2345f, {{"location", "own"}});
  EXPECT_THAT(Sent(),
              ElementsAre("failed load cross promo 1 {error=e, location=own, occurence=2, response time=1234}"));
}

// CorrectlyInit gates the facade. At -1 a display is rejected and the ready query says false
// although a video is loaded; at 1 both reach the manager.
TEST_F(Mediation, AFacadeThatIsToldOfTheStartPassesRequestsAndEventsOn) {
  StartLoaded();
  MonetizationManager& facade = MonetizationManager::Instance();
  facade.AdsContainer().CorrectlyInit = -1;
  EXPECT_THAT(Outcome(facade.DisplayBanner()), EndsWith("AdsManagerDidn't initialized correctly"));
  EXPECT_FALSE(facade.IsRewardedReady());

  facade.AdsContainer().CorrectlyInit = 1;
  facade.SetUpAdsEvents();
  std::vector<std::string> heard;
  facade.RewardedStarted.Add([&] { heard.push_back("started"); });
  facade.RewardedRewarded.Add([&](std::string_view location) { heard.emplace_back(location); });
  facade.RewardedClosed.Add([&](std::string_view) { heard.push_back("closed"); });
  EXPECT_TRUE(facade.IsRewardedReady());
  facade.DisplayRewarded(
      "shop", [&] { heard.push_back("paid"); }, false);
  Provider().RewardedStarted();
  Provider().RewardedRewarded();
  Provider().RewardedClosed("");
  // The reward is held until the close, which then runs the payment, the facade's reward event
  // with the location, and the closed event, in that order.
  EXPECT_THAT(heard, ElementsAre("started", "paid", "shop", "closed"));
}

TEST(ShippedMonetization, TheFacadeRefusesEverything) {
  TestRun run(AdsModules());
  const std::string refusal = "Tovrin.Services.Monetization.Ads.AdsManagerNot initialized";
  MonetizationManager& facade = MonetizationManager::Instance();
  EXPECT_FALSE(facade.Init().has_value());
  EXPECT_FALSE(facade.IsRewardedReady() || facade.IsInterstitialReady() || facade.IsConditionalDisplay());
  facade.HideBanner();
  // Init, three queries and HideBanner leave two errors between them, so not each refusal is
  // logged. A display request carries the same text in its rejected promise.
  EXPECT_THAT(run.TakeErrors(), ElementsAre(refusal, refusal));
  EXPECT_EQ(Outcome(facade.DisplayInterstitial("level_win", true, false)), refusal);
  EXPECT_THROW(MonetizationManager(), std::logic_error);
}

// The id is checked before the provider, so the second error appears only once a config exists.
// Configure runs inside Restart to have the file there for the new run.
TEST(ShippedMonetization, TheLayerCannotStartWithoutAnIdAndAProvider) {
  TestRun run(AdsModules());
  const auto start = [] { Ads::AdsManager().Init(); };
  EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(StartsWith("ADS CONFIG : NO ADMOB ID")));
  run.Restart([&] { Configure(run); });
  EXPECT_THAT(start, ThrowsMessage<std::runtime_error>("YOU HAVE NO PROVIDER BRIDGE IMPORTED"));
}

// The lock acts on the button's own click and needs no answer from an advertisement.
TEST(ShippedMonetization, ALockedButtonTakesOneTap) {
  TestRun run(AdsModules());
  run.LoadScene(R"([{"name": "Watch", "components": {"Canvas": {}, "RewardedButtonLock": {}, "Button": {}}}])");
  auto& button = run.Object("Watch").Require<engine::Button>();
  EXPECT_TRUE(button.IsInteractable());
  button.onClick();
  EXPECT_FALSE(button.IsInteractable());
}

}  // namespace
