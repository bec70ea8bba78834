/*
 * Covers the services around the device: the text cipher, the shared data store, the staff check
 * and the haptics. Most tests start a TestRun with the framework module, give it settings or
 * assets, and then read back results, log lines or the calls made on the channel. Taking log lines
 * or calls also removes them, so each check sees only what came after the one before.
 */
#include <fmt/format.h>

#include "framework/device/feedback_haptic_handler.h"
#include "framework/device/shared_data.h"
#include "framework/device/tovrin_encryption.h"
#include "framework/device/tovriner_checker.h"
#include "framework/module.h"
#include "support/stand_ins.h"
#include "support/test_run.h"

using namespace testing;
using namespace Tovrin::Ruvo::FeedbackHaptic;
using namespace Velto::Tools::Encryption;
using Tovrin::Services::ExternalServices::DevTools::SharedData;
using Tovrin::Services::ExternalServices::TovrinerChecker::TovrinerChecker;

namespace {

TEST(Cipher, GivesTheKnownAnswer) {
  const Rijndael256 cipher({});
  const Rijndael256::Block block = cipher.Encrypt({});
  EXPECT_EQ(fmt::format("{:02x}", fmt::join(block, "")),
            "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");
  EXPECT_EQ(cipher.Decrypt(block), Rijndael256::Block{});
}

TEST(Cipher, KeepsTheFormThatOtherGamesRead) {
  // The last two arguments are fixed here, which makes sealing repeatable. A change to the layout,
  // the key derivation or the padding shows up as a different text, and texts sealed before could
  // then no longer be opened.
  EXPECT_EQ(CipherText::Seal(std::string(40, 'a'), "mine", {1}, {2}),
            "AQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAACAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAL"
            "1nZtZd+PwfBYuPJ1hcN7I6d41kVMkcWp3qVJ12XAHWT1IixCbMCwfiPaozJ2inuYnwVOTrDz2nQ42CxOx1L50=");
}

TEST(Cipher, EveryLengthComesBackAndNoTwoTextsAreAlike) {
  TestRun run({modules::Framework});
  // The lengths lie around the 32-byte block: nothing, one byte short, exactly full, and several
  // blocks. Spaces, zero bytes and multi-byte characters must come back too, so nothing may be
  // trimmed or cut at a zero.
  for (const std::string& text :
       {std::string(), std::string(31, 'a'), std::string(32, ' '), std::string(70, '\0') + "蚂蚁"}) {
    const auto first = TovrinEncryption::Encrypt(text), second = TovrinEncryption::Encrypt(text);
    // Encrypting must put something fresh into each text, or equal inputs would give equal
    // outputs.
    EXPECT_NE(first, second);
    EXPECT_EQ(TovrinEncryption::Decrypt(first.value()), text);
    EXPECT_EQ(TovrinEncryption::Decrypt(second.value() + "\n"), text);
  }
}

TEST(Cipher, ABrokenTextGivesNothingAndOneErrorLine) {
  TestRun run({modules::Framework}, {.settings = R"({"sharedData": {"passPhrase": "mine"}})"});
  const std::string good = CipherText::Seal("crumbs", "mine", {1}, {2});
  // The unchanged text has to open first, so that each failure below comes from the change made to
  // it.
  ASSERT_EQ(TovrinEncryption::Decrypt(good), "crumbs");

  // A sealed text starts with two parts of 32 bytes, and one block for the six letters makes 96
  // bytes or 128 characters without an equals sign. Cutting or adding four characters therefore
  // stays valid Base64 but gives 93 or 99 bytes, which fails on length. The 88 characters of the
  // fifth case hold 64 bytes, the two parts with no block behind them.
  const std::pair<std::string, std::string> cases[] = {
      {"not Base64!", "Base-64"},
      {good.substr(1), "Base-64"},
      {"AA==" + good, "Base-64"},
      {"", "Length"},
      {std::string(84, 'A') + "AA==", "Length"},
      {good.substr(4), "Length"},
      {good + "AAAA", "Length"},
      {CipherText::Seal("crumbs", "another", {1}, {2}), "Padding"},
      // The vector's last bytes are changed, and with them some of the padding but not its last byte.
      {good.substr(0, 80) + "BBBB" + good.substr(84), "Padding"},
  };
  for (const auto& [text, reason] : cases) {
    EXPECT_EQ(TovrinEncryption::Decrypt(text), std::nullopt) << text;
    EXPECT_THAT(run.TakeErrors(), ElementsAre(AllOf(StartsWith("[velto]: "), HasSubstr(reason)))) << text;
  }
}

TEST(SharedDataStore, KeepsNothing) {
  TestRun run({modules::Framework});
  SharedData::Init();
  SharedData::Init();
  // Two calls leave one line, so only the first Init may report.
  EXPECT_THAT(run.TakeInfos(), ElementsAre(StartsWith("Shared data won't work")));
  SharedData::SetString("key", "value");
  EXPECT_EQ(SharedData::GetString("key"), std::nullopt);
  EXPECT_FALSE(SharedData::CanShareData());
}

TEST(StaffCheck, GoesByIdentifierInstallModeAndAccount) {
  // The identifier must end in a whole part named ota: quota ends in the same letters and
  // com.ota.quota has the part in the middle, yet neither counts. Accounts are compared with their
  // case, so g: doesn't match G:.
  const struct {
    const char *settings, *account;
    bool staff;
  } cases[] = {
      {"{}", "", false},
      {R"({"application": {"identifier": "com.example.ota"}})", "", true},
      {R"({"application": {"identifier": "com.ota.quota"}})", "", false},
      {R"({"application": {"installMode": "DeveloperBuild"}})", "", true},
      {R"({"application": {"installMode": "AdHoc"}})", "", true},
      {R"({"application": {"installMode": "Editor"}})", "", true},
      {R"({"application": {"installMode": "Unknown"}})", "", false},
      {R"({"staff": {"gameAccounts": ["G:123456789"]}})", "G:123456789", true},
      {R"({"staff": {"gameAccounts": ["G:123456789"]}})", "g:123456789", false},
  };
  for (const auto& [settings, account, staff] : cases) {
    // Each case gets a run of its own, so that its settings can't reach the next.
    TestRun run({modules::Framework}, {.settings = settings});
    EXPECT_EQ(TovrinerChecker::IsTovriner(account), staff) << settings << account;
    // Being staff isn't enough for the warning object. It appears in the next test, where the
    // settings asset enforces the check.
    TovrinerChecker::OnGameStartStatic();
    EXPECT_EQ(engine::Scenes::FindObject("IsTovrinerAndroidWarning"), nullptr);
  }
}

TEST(StaffCheck, AnEnforcedBuildIsStaffAndSaysSoAtLaunch) {
  TestRun run({modules::Framework});
  // All assets must be in place before Launch, which needs the build order and its scene to start.
  run.WriteAsset("IsTovriner/IsTovrinerSettings.json",
                 R"({"type": "IsTovrinerSettingsAsset", "EnforceAndroid": true})");
  run.WriteAsset("scenes/build_order.json", R"(["empty"])");
  run.WriteAsset("scenes/empty.json", R"({"objects": []})");
  run.Runtime().Launch();

  EXPECT_TRUE(TovrinerChecker::IsTovriner());
  // The source is still the store, so the staff answer above comes from the enforced setting.
  EXPECT_EQ(TovrinerChecker::GetSourceFromEngine(), TovrinerChecker::InstallSource::Store);
  EXPECT_TRUE(run.Object("IsTovrinerAndroidWarning").IsKeptOnSceneLoad());
}

TEST(Haptics, OnlyTheDirectPathVibrates) {
  TestRun run({modules::Framework});
  run.WriteAsset("Console/ConsoleTagEnablerObject.json",
                 R"({"type": "ConsoleTagEnablerObject", "TagsEnabled": [{"source": "Velto", "enabled": true}]})");
  // Trigger writes log lines but makes no call on the channel. The tag is enabled above so that
  // these lines can be seen.
  FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactMedium);
  FeedbackHapticHandler::Trigger(FeedbackHapticType::Failure);
  EXPECT_THAT(run.TakeInfos(), AllOf(SizeIs(5), Contains("[velto]: Instantiate iOS feedback generator Success")));
  EXPECT_THAT(Channel().TakeCalls(), IsEmpty());

  // Seven ids lead to only five calls, so two of them vibrate nothing. The patterns hold four and
  // six numbers.
  for (const int id : {1, 2, 3, 4, 5, 7, 99}) FeedbackHapticHandler::TriggerFeedbackGenerator(id, true);
  EXPECT_THAT(Channel().TakeCalls(), ElementsAre("vibrate(300)", "vibrate(500)", "vibrate(1000)",
                                                 MatchesRegex(R"(vibrate\(\[([0-9]+, ){3}[0-9]+\], -1\))"),
                                                 MatchesRegex(R"(vibrate\(\[([0-9]+, ){5}[0-9]+\], -1\))")));
  EXPECT_EQ(run.TakeInfos().at(0), "[velto]: Trigger iOS feedback generator ImpactLight, advanced mode: True");
}

}  // namespace
