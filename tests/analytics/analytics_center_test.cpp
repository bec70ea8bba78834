/*
 * Checks how the analytics centre prepares events, queues them and hands them to providers, mostly
 * through recording providers that note each call as a line. An event is normalised and counted
 * when sent, waits until Init has run and its provider is ready, and is then delivered in order.
 * Counts are kept in the preferences and so carry over a restart, while the recorded lines are
 * emptied by Take. Other tests cover the shipped providers, their configuration and the device
 * identifier.
 */
#include "analytics/analytics_center.h"

#include <fmt/core.h>

#include "analytics/device_identifier_manager.h"
#include "analytics/module.h"
#include "analytics/providers/providers.h"
#include "data/module.h"
#include "engine/platform/preferences.h"
#include "framework/module.h"
#include "support/recording_provider.h"
#include "support/stand_ins.h"
#include "support/test_run.h"

using namespace engine;
using namespace testing;
using namespace Tovrin::Services::ExternalServices::Analytics;

namespace {

// Shy and LoudShy differ only in case, to tell a lookup that ignores case from one that does not.
constexpr char Spy[] = "Spy", Shy[] = "Shy", LoudShy[] = "SHY", Twin[] = "Twin";
constexpr char First[] = "GoogleTovralytics", Second[] = "OurTOVRALYTICS";

// Adds a test module behind the real ones. The fold registers each provider in turn; with none
// given it leaves types unused, hence the attribute.
template <class... Providers>
std::vector<Module> With() {
  return {modules::Framework, modules::Data, modules::Analytics, {"test", []([[maybe_unused]] TypeRegistry& types) {
                                                                    (Providers::Register(types), ...);
                                                                  }}};
}

struct Hub : Test {
  void Start() {
    AnalyticsCenter::Init();
    // Also fixes the order, consent before init, and empties the record. The assertion leaves only
    // this helper, so a test goes on after a failure here.
    ASSERT_THAT(Recorded(Spy).Take(), ElementsAre("consent true", "init Spy"));
  }

  TestRun run{With<RecordingProvider<Spy>>()};
};

// The caller's own parameters are rewritten. Underscores and capitals go, the null entry is
// dropped, and the caller's "menu" becomes "custom menu" because the plain key belongs to the
// context.
TEST_F(Hub, NormalisesInPlaceAndCountsAcrossRuns) {
  Start();
  AnalyticsCenter::Context().lastOpenedMenuName = "GAME";
  EventParameters parameters{{"Player_Name", "x"}, {"menu", "m"}, {"gone", nullptr}};
  AnalyticsCenter::SendEvent("Level_Up", {Spy}, 2, parameters);

  EXPECT_THAT(Recorded(Spy).Take(), ElementsAre("level up 2 {custom menu=m, menu=GAME, occurence=1, player name=x}"));
  EXPECT_EQ(parameters,
            (EventParameters{{"player name", "x"}, {"custom menu", "m"}, {"occurence", 1}, {"menu", "GAME"}}));

  run.Restart();
  Start();
  // A level of 0 is still sent, so it differs from a level that was not set.
  AnalyticsCenter::Context() = {.lastModeNameStarted = "Classic", .lastLevelStarted = 0};
  AnalyticsCenter::SendEvent("level_up", {Spy}, 1);
  // "Level_Up" and "level_up" normalise to one name and share one stored count, hence occurrence 2
  // after the restart.
  EXPECT_THAT(Recorded(Spy).Take(), ElementsAre("level up 1 {level=0, mode=Classic, occurence=2}"));
  EXPECT_EQ(Preferences::GetInt("event_occurence_level up"), 2);
}

// The count goes up before anyone checks for receivers, so an event without a provider still uses
// an occurrence.
TEST_F(Hub, AnEventForNobodyIsWarnedAboutAndStillCounts) {
  Start();
  AnalyticsCenter::SendUAEvent("No_One", 1);
  EXPECT_THAT(run.TakeWarnings(), ElementsAre("[analytics]: No providers defined, not sending anything!",
                                              "Event no one couldn't be sent because no provider was given."));
  EXPECT_EQ(Preferences::GetInt("event_occurence_no one"), 1);
  EXPECT_THAT(Recorded(Spy).Take(), IsEmpty());
}

TEST_F(Hub, AllThatCameBeforeInitIsDeliveredInOrderAndASecondInitDoesNothing) {
  AnalyticsCenter::SendEvent("early", {"Unknown", Spy}, 1);
  // This event leaves no line in the record, yet everything queued after it must still arrive.
  AnalyticsCenter::SendEvent("poison", {Spy}, 1);
  for (const UserPropertyValue& value : std::vector<UserPropertyValue>{"x", true, 3, 0.5f}) {
    AnalyticsCenter::SetUserProperty("p", value, {Spy});
  }
  AnalyticsCenter::SetUserProperty("for nobody", 1);
  AnalyticsCenter::SaveUserProperties({Spy});
  // More than a provider that is not ready would be kept.
  for (std::size_t tick = 0; tick < AnalyticsCenter::MaxWaiting; ++tick) AnalyticsCenter::SendEvent("tick", {Spy}, 1);
  run.Wait(1);
  EXPECT_THAT(Recorded(Spy).Take(), IsEmpty());

  AnalyticsCenter::Init();
  AnalyticsCenter::Init();
  std::vector<std::string> lines = Recorded(Spy).Take();
  // The eight are consent, init, the early event, four properties and the save. All the ticks
  // follow, so the queue before Init is not cut at MaxWaiting.
  ASSERT_EQ(lines.size(), 8 + AnalyticsCenter::MaxWaiting);
  EXPECT_EQ(lines.back(), fmt::format("tick 1 {{occurence={}}}", AnalyticsCenter::MaxWaiting));
  lines.resize(8);
  EXPECT_THAT(lines, ElementsAre("consent true", "init Spy", "early 1 {occurence=1}", "text p=x", "bool p=true",
                                 "int p=3", "float p=0.5", "save"));
}

TEST_F(Hub, ASlowProviderCostsOneCheckAndGetsTheNewestEventsInOrder) {
  Start();
  Recording& spy = Recorded(Spy);
  spy.ready = false;
  for (int event = 1; event <= 1000; ++event) AnalyticsCenter::SendEvent("tick", {Spy}, 1);
  spy.readinessChecks = 0;
  run.Wait(1);
  // The bounds hold for the number of checks in one second, with hundreds of events waiting. One
  // check must serve the whole queue, not one per event.
  EXPECT_THAT(spy.readinessChecks, AllOf(Ge(14), Le(20)));

  spy.ready = true;
  run.Step(4);
  ASSERT_EQ(spy.lines.size(), AnalyticsCenter::MaxWaiting);
  // The oldest events are dropped: 745 to 1000 makes 256 kept, which equals MaxWaiting.
  EXPECT_EQ(spy.lines.front(), "tick 1 {occurence=745}");
  EXPECT_EQ(spy.Take().back(), "tick 1 {occurence=1000}");

  spy.ready = false;
  AnalyticsCenter::SendEvent("waited", {Spy}, 1);
  spy.ready = true;
  // Sending to a provider that has become ready must first deliver what waited, or the newer event
  // would overtake it.
  AnalyticsCenter::SendEvent("fresh", {Spy}, 1);
  EXPECT_THAT(spy.Take(), ElementsAre(StartsWith("waited"), StartsWith("fresh")));
}

TEST_F(Hub, InitCallBacksRunAtOnceForAReadyProviderOnly) {
  std::vector<std::string> called;
  const auto ask = [&](std::string name) {
    // The name is copied because the callback may run after ask has returned.
    AnalyticsCenter::RegisterProvidersInitCallBack(name, [&called, name] { called.push_back(name); });
  };
  ask(Spy);
  Start();
  for (const char* name : {"GameAnalytics", "Facebook", "spy"}) ask(name);
  // Spy and Facebook are found, as the lack of a warning shows, but their callbacks are not run.
  // The lookup is exact, so "spy" is unknown.
  EXPECT_THAT(called, ElementsAre("GameAnalytics"));
  EXPECT_THAT(run.TakeWarnings(), ElementsAre("The provider 'spy' you registered a CallBack for can't be found"));
}

TEST(HubProviders, NamesStartInAnyCaseButDeliverExactlyAndOnlySomeGetTheIdentifier) {
  TestRun run(With<RecordingProvider<Shy, LoudShy>, RecordingProvider<First>, RecordingProvider<Second>>());
  AnalyticsCenter::Init();
  AnalyticsCenter::SendGamePlayEvent("a", 1);
  AnalyticsCenter::SendGamePlayEvent("a", 1);

  // The provider was started despite the different case, but neither of the two events reached it.
  EXPECT_THAT(Recorded(Shy).lines, ElementsAre("consent true", "init SHY"));
  const std::vector<std::string>& first = Recorded(First).lines;
  ASSERT_EQ(first.size(), 4u);
  EXPECT_THAT(first[2], MatchesRegex(R"(a 1 \{id=1767268800_[0-9a-f]{32}, occurence=1\})"));
  // Both receivers get the same identifier for one event, and the next event gets a new one.
  EXPECT_EQ(first[2], Recorded(Second).lines.at(2));
  // The prefix takes 19 characters, so 50 end inside the 32 hex digits. The differing occurrence
  // is left out, and only the identifier can make the texts unequal.
  EXPECT_NE(first[2].substr(0, 50), first[3].substr(0, 50));
}

// The failed start is remembered: a second Init neither throws nor tries again, and events sent
// later reach nobody.
TEST(HubProviders, TwoOfOneNameFailTheStartForGood) {
  TestRun run(With<RecordingProvider<Spy>, RecordingProvider<Spy, Twin>>());
  EXPECT_THROW(AnalyticsCenter::Init(), std::logic_error);
  AnalyticsCenter::Init();
  AnalyticsCenter::SendGamePlayEvent("a", 1);
  run.Wait(1);
  EXPECT_THAT(Recorded(Spy).lines, IsEmpty());
}

TEST(HubProviders, TheShippedOnesSendDesignEventsFromAKeptObject) {
  TestRun run(With<>());
  AnalyticsCenter::Init();
  EXPECT_THAT(AnalyticsCenter::GetAllProviders(), ElementsAre("Adjust", "EngineEditorProvider", "Facebook", "Firebase",
                                                              "GameAnalytics", "Tenjin", "WebGL"));
  EXPECT_THAT(AnalyticsCenter::GetGamePlayProviders(), ElementsAre("Facebook", "GameAnalytics"));
  // The argument names a provider to leave out.
  EXPECT_THAT(AnalyticsCenter::GetGamePlayProviders("Facebook"), ElementsAre("GameAnalytics"));

  AnalyticsCenter::SendGamePlayEvent("Start_Game", 3, {{"dropped", 1}});
  // Only the name and the number reach the service; the parameters are not passed on.
  EXPECT_THAT(AnalyticsService().TakeEvents(), ElementsAre(FieldsAre("start game", 3)));
  EXPECT_TRUE(run.Object("GameAnalytics").IsKeptOnSceneLoad());
}

// For each type of config the asset comes first, then a config already loaded, then the default.
// The null entry is skipped, and the second Facebook entry does not override the flags of the
// first.
TEST(HubProviders, TheAssetWinsThenWhatIsLoadedThenTheDefaults) {
  TestRun run(With<>());
  run.WriteAsset("Analytics/AnalyticsConfig.json", R"({"type": "AnalyticsProviderConfig", "configurations": [
    {"type": "FacebookAnalyticsConfig", "useForGamePlay": false, "useForUA": true}, null,
    {"type": "FacebookAnalyticsConfig", "name": "Second"},
    {"type": "WebGLAnalyticsConfig", "name": "Browser", "useForUA": true}]})");
  run.WriteAsset("elsewhere.json", R"({"type": "TenjinAnalyticsConfig", "useForUA": true})");
  // Loading is enough to make this config count, though the asset does not list it. It happens
  // before the centre is first asked.
  Resources::Require<AnalyticsConfigTemplate>("elsewhere");

  EXPECT_THAT(AnalyticsCenter::GetAllProviders(), SizeIs(7));
  // WebGL appears under the name from its config, Browser.
  EXPECT_THAT(AnalyticsCenter::GetUAProviders(), ElementsAre("Browser", "Facebook", "Tenjin"));
  EXPECT_THAT(AnalyticsCenter::GetGamePlayProviders(), ElementsAre("GameAnalytics"));
}

// A start without a configuration warns and runs no callback.
TEST(HubProviders, ACallBackWaitsForEachStartThatHasAConfiguration) {
  TestRun run(With<>());
  AdjustProvider provider;
  int calls = 0;
  provider.RegisterInitializationCallBack([&] { ++calls; });
  provider.Init(nullptr);
  EXPECT_THAT(run.TakeWarnings(),
              ElementsAre("[analytics]: No AnalyticsConfigTemplate attached to the Adjust provider."));
  EXPECT_EQ(calls, 0);

  provider.Init(std::make_shared<AdjustAnalyticsConfig>());
  provider.FlushInitCallBacks();
  // One registration was called twice, so a callback stays registered and must cope with running
  // more than once.
  EXPECT_EQ(calls, 2);
}

TEST(DeviceIdentifier, IsNeverGivenAndSetsUpTheSharedStoreOnce) {
  TestRun run(With<>());
  const DeviceIdentifierManager& manager = DeviceIdentifierManager::Instance();
  DeviceIdentifierManager::Instance();
  // Two calls to Instance log one line, so the shared store is set up only when the instance is
  // made.
  EXPECT_THAT(run.TakeInfos(), ElementsAre(StartsWith("Shared data won't work")));
  EXPECT_FALSE(manager.CanUseLocalStorage());
  EXPECT_FALSE(DeviceIdentifierManager::CanUseDeviceIdentifier());
  EXPECT_EQ(DeviceIdentifierManager::GetDeviceIdentifier(), std::nullopt);
}

}  // namespace
