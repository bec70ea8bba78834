#include "support/stand_ins.h"

#include <filesystem>

#include "engine/platform/files.h"
#include "support/test_run.h"

using namespace engine;
using namespace testing;

namespace {

Activity::Result Call(std::string_view method, std::vector<Activity::Argument> arguments = {}) {
  return Channel().Call(method, arguments);
}

TEST(DesktopChannel, RefusesAWrongNameAndWrongArguments) {
  TestRun run;
  EXPECT_THROW(Call("OpenAd", {"a"}), std::invalid_argument);
  EXPECT_THROW(Call("openAd"), std::invalid_argument);
  EXPECT_THROW(Call("openAd", {1}), std::invalid_argument);
  EXPECT_THROW(Call("openAd", {nullptr}), std::invalid_argument);
  EXPECT_THROW(Call("openAd", {"a", "b"}), std::invalid_argument);
  EXPECT_THROW(Call("notifyNotification", {1, "body", 2, 3, nullptr}), std::invalid_argument);
  // A call is checked before it is recorded, so the refused ones leave no trace here.
  EXPECT_THAT(Channel().TakeCalls(), IsEmpty());
}

TEST(DesktopChannel, BehavesAsTheSettingsSay) {
  // An entry in placementsReady outranks adsReady: "a" is ready by its own entry, while "b" has
  // none and falls back to false.
  TestRun run({}, {.settings = R"({"channel": {"name": " Oppo", "adsReady": false, "placementsReady": {"a": true},
                                               "exitDialog": "Quit"}})"});
  EXPECT_THAT(Call("getChannel"), VariantWith<std::string>(" Oppo"));
  EXPECT_THAT(Call("isAdReady", {"a"}), VariantWith<bool>(true));
  EXPECT_THAT(Call("isAdReady", {"b"}), VariantWith<bool>(false));
  EXPECT_THAT(Call("isSupportExit"), VariantWith<bool>(true));
  Call("openExitGame");
  EXPECT_TRUE(run.Runtime().QuitRequested());
}

TEST(DesktopChannel, FaultySettingsAreReportedWithTheirPlaceAndLeaveTheDefaults) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\"channel\": {\n\"adsReady\": fals}}", "line 2"},
      {R"({"channel": {"adsReady": false, "exitDialg": "Quit"}})", "exitDialg"},
      {R"({"channel": {"exitDialog": "Maybe"}})", "channel.exitDialog"},
      {R"({"channel": {"placementsReady": {"a": false, "b": 0}}})", "placementsReady.b"},
  };
  for (const auto& [settings, place] : cases) {
    // What is found while the host is put together comes before there is a log.
    internal::CaptureStderr();
    TestRun run({}, {.settings = settings});
    std::string report = internal::GetCapturedStderr();
    for (const std::string& line : run.TakeErrors()) report += line;
    EXPECT_THAT(report, AllOf(HasSubstr("settings.json"), HasSubstr(place)));
    // Two of the cases hold a valid false beside the fault, yet "a" is ready here, so one fault
    // discards the valid values around it too.
    EXPECT_THAT(Call("isAdReady", {"a"}), VariantWith<bool>(true));
    EXPECT_THAT(Call("isSupportExit"), VariantWith<bool>(false));
  }
}

TEST(DesktopChannel, OpensOnlyWebAddressesStorePagesAndItsOwnPage) {
  TestRun run;
  for (const char* address : {"file:///etc/passwd", "javascript:x", "--help", "market://details?id=a", ""}) {
    Call("openInnerUrl", {address});
    Call("downloadApp", {address});
  }
  Call("openMarket", {"a&id=b"});
  Call("exposure", {"http://report.invalid/", "icon"});
  EXPECT_THAT(run.device->openedAddresses, IsEmpty());

  Call("openInnerUrl", {"https://games.invalid/a"});
  Call("openMarket", {"com.example.game_2"});
  Call("openPrivacyPolicy");
  EXPECT_THAT(run.device->openedAddresses,
              ElementsAre("https://games.invalid/a", "market://details?id=com.example.game_2",
                          MatchesRegex("file:///.*/pages/privacy.html")));
}

TEST(DesktopChannel, ItsRecordsAreBounded) {
  TestRun run;
  for (int index = 0; index < 5000; ++index) {
    const std::string label = std::to_string(index);
    Call("TJCustomEvent", {"shown", "a"});
    Call("TJCustomEvent", {"stage", label});
    Call("closeAd", {label});
  }
  // A pair already counted goes on to 5000, while new pairs are taken up only to a limit: "7" came
  // early enough, "4999" did not.
  EXPECT_EQ(Channel().StatisticsCount("shown", "a"), 5000u);
  EXPECT_EQ(Channel().StatisticsCount("stage", "7"), 1u);
  EXPECT_EQ(Channel().StatisticsCount("stage", "4999"), 0u);
  // Of the thousands of calls 256 remain, the last closeAd among them, so older records give way
  // to newer ones.
  EXPECT_THAT(Channel().TakeCalls(), AllOf(SizeIs(256), Contains(R"(closeAd("4999"))")));
}

TEST(LocalAnalyticsFile, StaysWithinItsSizeAcrossRuns) {
  TestRun run;
  const std::string file = run.dataFolder.Path() + "/analytics.log";
  // An event sent before Initialize is dropped, and not even the file is made.
  AnalyticsService().NewDesignEvent("too early", 1);
  run.Restart();
  EXPECT_FALSE(std::filesystem::exists(file));

  for (int round = 0; round < 4; ++round) {
    AnalyticsService().Initialize(SceneObject::Create("Home"));
    for (int event = 0; event < 200; ++event) AnalyticsService().NewDesignEvent(std::string(1000, 'x'), 1);
    run.Restart();
  }
  AnalyticsService().Initialize(SceneObject::Create("Home"));
  AnalyticsService().NewDesignEvent("two\nlines", 2.5f);
  // The quit waits for the file.
  run.Restart();
  EXPECT_THAT(ReadWholeFile(file), Optional(EndsWith("\n1767268800000\ttwo lines\t2.5\n")));
  EXPECT_LE(std::filesystem::file_size(file), host::LocalAnalytics::MaxFileBytes);
  // file_size throws when the path does not exist, so this also proves that the rounds above
  // filled one log and moved it to ".old".
  EXPECT_LE(std::filesystem::file_size(file + ".old"), host::LocalAnalytics::MaxFileBytes);
}

TEST(LocalCrashReports, HoldEachNewExceptionOnceTheHandlerIsEnabled) {
  TestRun run;
  const auto crash = [](const char* message) { Guarded([message] { throw std::runtime_error(message); }); };
  CrashService().EnableExceptionHandler();
  crash("too early");
  CrashService().Initialize("0a1b2c3d4e");
  CrashService().EnableExceptionHandler();
  for (const char* message : {"first", "first", "second"}) crash(message);
  Log::Error("no crash");

  // All five messages reach the log: "too early", "first" twice, "second" and "no crash".
  EXPECT_THAT(run.TakeErrors(), SizeIs(5));
  run.Restart();
  // The pattern has to match the whole file, so the early crash, the repeated "first" and the
  // plain logged error must have left no line.
  EXPECT_THAT(ReadWholeFile(run.dataFolder.Path() + "/crashes.log"),
              Optional(MatchesRegex("[0-9]+\t0a1b2c3d4e\t[0-9.]+\tfirst\n[^\n]*\tsecond\n")));
}

}  // namespace
