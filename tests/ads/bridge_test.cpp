/*
 * Checks that the managers turn their methods into the right calls on the host's activity, and how
 * the managers themselves come to be. A recording activity is put in front of the desktop's own:
 * it writes each call down as text, passes it on, and returns either the desktop's result or one
 * chosen by the test. The later tests cover how instances are found or made, what happens without
 * an activity, and how answers and the exit panel are handled.
 */
#include "ads/ads_modules.h"
#include "ads/channel/ad_manager.h"
#include "ads/channel/android/ad_android.h"
#include "ads/channel/core_manager.h"
#include "ads/channel/pay_manager.h"
#include "ads/channel/social_manager.h"
#include "ads/channel/tj_manager.h"
#include "ads/channel/tool_manager.h"
#include "ads/channel/xyx_manager.h"
#include "support/stand_ins.h"
#include "support/test_run.h"

using namespace engine;
using namespace testing;
using namespace Zeko;

namespace {

/// Notes each call, has the desktop's activity vouch for it, and may answer in its place.
struct RecordingActivity final : Activity {
  Result Call(std::string_view method, std::span<const Argument> arguments) override {
    calls.push_back(host::TextOfCall(method, arguments));
    // The desktop is called even when the answer is already chosen, so that the type of its result
    // can be compared with that of the answer.
    const Result own = desktop->Call(method, arguments);
    if (!answer) return own;
    // The index tells which type the result holds. A method that gives a number on the desktop
    // thus fails here if its manager expects a bool.
    EXPECT_EQ(own.index(), answer->index()) << "The desktop answers " << method << " with another type";
    return *answer;
  }
  bool HasPermission(std::string_view) const override { return false; }
  Vibrator& VibratorService() override { return desktop->VibratorService(); }

  std::shared_ptr<Activity> desktop;
  std::vector<std::string> calls;
  std::optional<Result> answer;
};

struct Bridge : Test {
  /// `operation` makes exactly the call written in `expected`, and gives back whatever the activity answers.
  template <class Operation>
  void Check(const std::string& expected, Operation operation) {
    using Result = decltype(operation());
    // Calls made before, such as those while the managers were set up, must not count towards this
    // check.
    activity->calls.clear();
    if constexpr (std::is_void_v<Result>) {
      // An operation that returns nothing expects the desktop to give the empty result as well.
      activity->answer = std::monostate();
      operation();
    } else {
      // Only the samples of the operation's own type are used. A bool is tried as both true and
      // false, so a fixed return value cannot pass, and the spaces around the text show that it
      // comes back untrimmed.
      for (const Activity::Result& answer : std::vector<Activity::Result>{true, false, 42, " Any Text "}) {
        if (!std::holds_alternative<Result>(answer)) continue;
        // Each round starts from an empty list, so the check at the end sees the single call of
        // the last round. If no sample has the operation's type, the list stays empty and the
        // check fails.
        activity->calls.clear();
        activity->answer = answer;
        EXPECT_EQ(operation(), std::get<Result>(answer)) << expected;
      }
    }
    EXPECT_THAT(activity->calls, ElementsAre(expected));
  }

  // This is declared before the run because the function that adjusts the host uses it while the
  // run is being made.
  const std::shared_ptr<RecordingActivity> activity = std::make_shared<RecordingActivity>();
  TestRun run{AdsModules(),
              {.adjustHost = [this](Host& host) { activity->desktop = std::exchange(host.activity, activity); }}};
};

// The expression is wrapped in a function so that Check can repeat it for each sample. The
// function returns by value, so a reference result is still matched to a plain type.
#define ROW(operation, call) Check(call, [&] { return operation; })

TEST_F(Bridge, EachOperationMakesItsCall) {
  const auto ad = ADManager::Instance();
  const auto tj = TjManager::Instance();
  const auto core = CoreManager::Instance();
  const auto pay = PayManager::Instance();
  const auto xyx = XyxManager::Instance();
  const auto social = SocialManager::Instance();
  const auto tool = ToolManager::Instance();
  // The keys are out of alphabetical order on purpose: the expected text {z=1, a=2} holds only if
  // their order is kept.
  const Attributes map = Attributes::value_type{{"z", "1"}, {"a", "2"}};
  const Attributes empty = Attributes::value_type{};

  // This goes to the interface directly, because the manager's own OpenAd with a placement alone
  // first looks at whether it is ready.
  ROW(ad->Interface().OpenAd("p"), R"(openAd("p"))");
  ROW(ad->OpenAd("p", 1, 2, 3, 4), R"(openYsAd("p", 1, 2, 3, 4))");
  ROW(ad->CloseAd("p"), R"(closeAd("p"))");
  ROW(ad->IsAdReady("p"), R"(isAdReady("p"))");
  ROW(ad->IsAdBeOpenInLevel("p", 1), R"(isAdBeOpenInLevel("p", 1))");
  ROW(ad->GetAdPositionParam("p", "q"), R"(getAdPositionParam("p", "q"))");
  ROW(ad->IsAdTypeExist("t"), R"(isAdTypeExist("t"))");
  ROW(ad->GetVideoLimitOpenNum(), "getVideoLimitOpenNum()");

  ROW(tj->TJCustomEvent("e"), R"(TJCustomEvent("e"))");
  ROW(tj->TJCustomEvent("e", "l"), R"(TJCustomEvent("e", "l"))");
  ROW(tj->TJCustomEvent("e", map), R"(TJCustomEvent("e", {z=1, a=2}))");
  ROW(tj->TJCustomEvent("e", empty), R"(TJCustomEvent("e", {}))");
  // Absent attributes are sent as null, which differs from the empty set in the row before.
  ROW(tj->TJCustomEvent("e", std::nullopt), R"(TJCustomEvent("e", null))");
  ROW(tj->TJEventValue("e", map, 5), R"(TJEventValue("e", {z=1, a=2}, 5))");
  ROW(tj->StartLevel("l"), R"(startLevel("l"))");
  ROW(tj->FinishLevel("l", "s"), R"(finishLevel("l", "s"))");
  ROW(tj->FailLevel("l", "s"), R"(failLevel("l", "s"))");
  ROW(tj->onPageStart("s"), R"(onPageStart("s"))");
  ROW(tj->onPageEnd("s"), R"(onPageEnd("s"))");

  ROW(core->OpenActivityPage(), "openActivityPage()");
  ROW(core->OpenActivityNotice(), "openActivityNotice()");
  ROW(core->OpenRank(), "openRank()");
  ROW(core->OpenUserAgreement(), "openUserAgreement()");
  ROW(core->OpenPrivacyPolicy(), "openPrivacyPolicy()");
  ROW(core->OpenUserAgreementByWeb(), "openUserAgreementByWeb()");
  ROW(core->OpenUserAgreementNoCompany(), "openUserAgreementNoCompany()");
  ROW(core->OpenFeedback(), "openFeedback()");
  ROW(core->SumbitRankData("u", 1, 2, 3, 4), R"(sumbitRankData("u", 1, 2, 3, 4))");
  ROW(core->SetGameName("g"), R"(setGameName("g"))");
  ROW(core->GetChannel(), "getChannel()");
  ROW(core->GetPrjid(), "getPrjid()");
  ROW(core->GetAppid(), "getAppid()");
  ROW(core->GetLsn(), "getLsn()");
  ROW(core->GetUuid(), "getUuid()");
  ROW(core->GetImsi(), "getImsi()");
  ROW(core->GetImei(), "getImei()");
  ROW(core->GetAppkey(), "getAppkey()");
  ROW(core->GetNetState(), "getNetState()");
  ROW(core->GetPackageName(), "getPkgName()");
  ROW(core->GetVerName(), "getVerName()");
  ROW(core->GetAuditSwitch(), "getAuditSwitch()");
  ROW(core->GetCustomSwitch("k"), R"(getCustomSwitch("k"))");
  ROW(core->OpenInnerUrl("u"), R"(openInnerUrl("u"))");
  ROW(core->OpenDialogWeb("u", "t"), R"(openDialogWeb("u", "t"))");
  ROW(core->OpenActivityWeb("u", "t"), R"(openActivityWeb("u", "t"))");
  // The third argument must be sent as a long, which the text shows as 2L, while the numbers
  // around it are plain ints.
  ROW(core->NotifyNotification(1, "b", 2, 3, map), R"(notifyNotification(1, "b", 2L, 3, {z=1, a=2}))");
  ROW(core->CancleNotification(1), "cancleNotification(1)");
  ROW(core->GetRedPacketSwitch(), "getRedPacketSwitch()");

  ROW(pay->IsSupportExit(), "isSupportExit()");
  ROW(pay->OpenExitGame(), "openExitGame()");
  ROW(pay->IsMoreGameBtn(), "isMoreGameBtn()");
  ROW(pay->OpenMoreGame(), "openMoreGame()");
  ROW(pay->OpenMarket("p"), R"(openMarket("p"))");
  ROW(pay->OpenAppraise(), "openAppraise()");

  ROW(xyx->OpenMiniProgram("u", "p"), R"(openMiniProgram("u", "p"))");
  ROW(xyx->DownloadApp("u"), R"(downloadApp("u"))");
  ROW(xyx->Interface().NativeGetConfigString(), "nativeGetConfigString()");
  ROW(xyx->Exposure("r", "i"), R"(exposure("r", "i"))");

  // An empty callback is accepted, and only the number reaches the activity.
  ROW(social->Login(1, {}), "login(1)");
  ROW(social->GetUserInfo(2, {}), "getUserInfo(2)");
  ROW(social->Share(map), "share({z=1, a=2})");

  ROW(tool->ShockPhone(), "shockPhone()");
  ROW(tool->ApplicationExit(), "applicationExit()");
  ROW(tool->SetKeyEnable(), "setKeyEnable()");
  ROW(tool->ShowToast("t"), R"(showToast("t"))");

  // The last row leaves its call in the list, so it is cleared before showing that the next three
  // operations make none.
  activity->calls.clear();
  core->CancleNotificationAll();
  core->JumpComment();
  EXPECT_FALSE(core->Fastmark());
  EXPECT_THAT(activity->calls, IsEmpty());
}

TEST_F(Bridge, AManagerIsMadeOnceOnAKeptObjectAndIsGoneAfterShutdown) {
  const auto ads = ADManager::Instance();
  EXPECT_EQ(ADManager::Instance(), ads);
  // The second Instance call adds no line, so the object was made only once.
  EXPECT_THAT(run.TakeInfos(), ElementsAre("Instance Name: ADManager"));
  EXPECT_EQ(&ads->Owner(), &run.Object("ADManager"));
  EXPECT_TRUE(ads->Owner().IsKeptOnSceneLoad());
  EXPECT_EQ(ads->Tag(), "AD");

  run.Runtime().Quit();
  // After the quit no new manager is made and the result is empty, until the run is started again.
  EXPECT_FALSE(ADManager::Instance());
  run.Restart();
  EXPECT_TRUE(ADManager::Instance()->IsAdReady("p"));
}

TEST_F(Bridge, WhatASceneAlreadyHoldsIsUsed) {
  run.LoadScene(R"([{"name": "TjManager"}, {"name": "A", "components": {"PayManager": {}}},
                    {"name": "B", "components": {"PayManager": {}}}])");
  // The scene's object has the right name but no such component. It is used all the same, so the
  // count stays at three.
  EXPECT_EQ(&TjManager::Instance()->Owner(), &run.Object("TjManager"));
  EXPECT_EQ(Scenes::ObjectCount(), 3);
  // Of two components the first in the scene is taken. The error is reported once, although
  // Instance is called twice here.
  EXPECT_EQ(PayManager::Instance()->Owner().Name(), "A");
  EXPECT_FALSE(PayManager::Instance()->IsSupportExit());
  EXPECT_THAT(run.TakeErrors(), ElementsAre("More than 1!"));
}

TEST(BridgeSetUp, WithoutAnActivityEveryCallFails) {
  TestRun run(AdsModules(), {.adjustHost = [](Host& host) { host.activity = nullptr; }});
  // The second attempt shows that a failed first call leaves nothing behind that would change the
  // outcome.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT([] { ADManager::Instance()->IsAdReady("p"); },
                ThrowsMessage<std::runtime_error>("AndroidManger curActivity is null !"));
  }
}

TEST(BridgeSetUp, AnUnregisteredImplementationIsStillTheAndroidOne) {
  TestRun run;
  // The run is not given the ads modules, yet the manager still ends up with this implementation.
  EXPECT_NE(dynamic_cast<ADAndroid*>(&ADManager::Instance()->Interface()), nullptr);
}

// Its implicit constructor is public, which Instance refuses when it is called rather than when
// the code is compiled.
struct OpenToAll : Extend::Singleton<OpenToAll> {};

TEST(BridgeSetUp, ASingletonMustHideItsConstructor) {
  TestRun run;
  EXPECT_THAT(OpenToAll::Instance,
              ThrowsMessage<std::logic_error>(StartsWith("Non-Public Constructor() not found! in ")));
}

TEST(ChannelServices, SocialAnswersReachTheLatestRequestOnce) {
  TestRun run(AdsModules());
  const auto social = SocialManager::Instance();
  // A strict mock fails on any call that is not expected, so the replaced callback must never run
  // and the other only once.
  StrictMock<MockFunction<void(bool)>> replaced, login;
  StrictMock<MockFunction<void(bool, std::string_view)>> info;

  social->Login(1, replaced.AsStdFunction());
  social->Login(1, login.AsStdFunction());
  EXPECT_CALL(login, Call(false));
  // Only the exact text "true" counts as success here, so "True" gives false. It also uses up the
  // request, and the next answer reaches nobody.
  social->LoginCallBack("True");
  social->LoginCallBack("true");

  social->GetUserInfo(1, info.AsStdFunction());
  // An answer without a mark is reported as an error but leaves the request waiting, so the next
  // one still reaches it.
  social->GetUserInfoCallBack("no mark");
  EXPECT_THAT(run.TakeErrors(), SizeIs(1));
  EXPECT_CALL(info, Call(true, "Ant"));
  // The name comes first, then the result, and the third part is ignored.
  social->GetUserInfoCallBack("Ant#true#more");
  run.Step();
}

TEST(ChannelServices, TheExitPanelIsTheChannelsOrElseThatOfEachCanvas) {
  TestRun run(AdsModules(), {.settings = R"({"channel": {"exitDialog": "Stay"}})"});
  run.LoadScene(R"([{"name": "Hidden", "active": false, "components": {"Canvas": {}},
                     "children": [{"name": "Deep", "children": [{"name": "ExitPanel", "active": false}]}]},
                    {"name": "NoCanvas", "children": [{"name": "ExitPanel", "active": false}]}])");
  PayManager::Instance()->ShowExitPanel();
  EXPECT_THAT(Channel().TakeCalls(), ElementsAre("openExitGame()"));
  // Two objects are called "ExitPanel", so each is reached through its parent. While the channel
  // has a dialog of its own, the panel stays closed.
  EXPECT_FALSE(run.Object("Deep").Child(0).IsActive());

  Channel().behaviour.exitDialog = host::ExitDialog::Absent;
  PayManager::Instance()->ShowExitPanel();
  // The panel is found two levels down, beneath a canvas whose object is inactive. The one without
  // a canvas above it is left alone.
  EXPECT_TRUE(run.Object("Deep").Child(0).IsActive());
  EXPECT_FALSE(run.Object("NoCanvas").Child(0).IsActive());
}

}  // namespace
