/*
 * Checks the money side of the game: how amounts are shown and read, how upgrade tracks climb, and
 * what the wallet, the upgrade buttons and the pay for time away do in a running game. The plain
 * tests build their values by hand, while the Economy fixture runs the game over a store and a
 * clock that the test can change. Saved values are set before Launch, because the game takes them
 * up as it starts. A Restart stands for a quit; a kill is played by copying the store in mid-run
 * and putting it back after the quit.
 */
#include "engine/ui/text.h"
#include "framework/scene/transform_utils.h"
#include "game/economy/idle_upgrade_data.h"
#include "game/economy/time_controller.h"
#include "game/economy/upgrade_button.h"
#include "game/running_game.h"
#include "support/stand_ins.h"

using namespace engine;
using namespace Pellmoor;
using namespace Pellmoor::Balancing;
using namespace Pellmoor::BigIntegerExtensions;
namespace TransformUtils = Tovrin::Tools::Extensions::TransformUtils;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(Money, IsShownCutOffWithASuffix) {
  const auto withZeroes = [](std::string digits, int zeroes) { return digits.append(zeroes, '0'); };
  // Digits are cut, not rounded: 999999 stays 999.9k and does not become 1.0m. With two decimals a
  // closing zero goes, but one decimal is kept, so 1200 gives 1.2k and 1000 gives 1.0k. The
  // suffixes end at nd, which is 10^60, and larger amounts just grow in front of it: 2 * 10^66 is
  // 2000000.0nd.
  const std::vector<std::tuple<std::string, int, std::string>> cases{{"0", 1, "0"},
                                                                     {"999", 1, "999"},
                                                                     {"-5000", 1, "-5000"},
                                                                     {"1000", 1, "1.0k"},
                                                                     {"1299", 1, "1.2k"},
                                                                     {"999999", 1, "999.9k"},
                                                                     {"1000000", 1, "1.0m"},
                                                                     {"12345678", 1, "12.3m"},
                                                                     {"1234", 2, "1.23k"},
                                                                     {"1200", 2, "1.2k"},
                                                                     {"1000", 2, "1.0k"},
                                                                     {"1050", 2, "1.05k"},
                                                                     {withZeroes("45", 42), 1, "45.0Td"},
                                                                     {withZeroes("9999", 59), 1, "999.9nd"},
                                                                     {withZeroes("12345", 59), 1, "1234.5nd"},
                                                                     {withZeroes("2", 66), 1, "2000000.0nd"}};
  for (const auto& [amount, decimals, shown] : cases) EXPECT_EQ(ShortString(BigInteger(amount, 10), decimals), shown);
}

TEST(Money, IsReadFromDecimalText) {
  // The first decimal alone decides the rounding, so 12.49 gives 12. A comma counts as a decimal
  // point, which makes "1,000.5" read as 1 followed by a zero. Text must have a digit before the
  // point, and anything else straight after the whole number makes it 0, as in "1 2".
  const std::vector<std::pair<std::string_view, int>> cases{
      {"1234", 1234}, {"12.5", 13}, {"12.49", 12}, {"12,7", 13}, {"1,000.5", 1}, {"-3.7", -2}, {" +08 ", 8},
      {"7.", 7},      {"7.x", 7},   {"abc", 0},    {"", 0},      {".9", 0},      {"0x10", 0},  {"1 2", 0}};
  for (const auto& [text, amount] : cases) EXPECT_EQ(ParseBigInt(text), amount) << text;
}

TEST(UpgradeTrack, EndsWithItsShortestColumn) {
  StrengthTrack track(UpgradeType::Strength);
  track.Price = {1, 2, 3, 4};
  // Two entries here against four prices and three speeds, so level 1 is the top. The second
  // LevelUp must change nothing and tell no listener.
  track.PiecesCount = {1, 2};
  track.EatingSpeed = {3, 2, 1};
  std::vector<int> levelsSeen;
  track.OnLevelChange.Add([&] { levelsSeen.push_back(track.CurrentLevel()); });

  track.LevelUp();
  track.LevelUp();
  EXPECT_THAT(levelsSeen, ElementsAre(1));
}

TEST(UpgradeTrack, TheWorkersTellBeforeTheirLevelRises) {
  WorkersTrack track;
  track.Price = {1, 2};
  track.Value = {1, 2};
  std::vector<std::string> seen;
  track.BeforeLevelUp.Add([&] { seen.push_back("before " + std::to_string(track.CurrentLevel())); });
  track.OnLevelChange.Add([&] { seen.push_back("after " + std::to_string(track.CurrentLevel())); });

  track.LevelUp();
  // Already at the top level, so neither event may fire. Setting a level directly tells only
  // OnLevelChange, which is why "after 0" has no "before" ahead of it.
  track.LevelUp();
  track.SetCurrentLevel(0);
  EXPECT_THAT(seen, ElementsAre("before 0", "after 1", "after 0"));
}

class Economy : public RunningGame {
protected:
  /// A run of two seconds of a colony that earns 11 a second, for a return from time away to pay for.
  void PlayAnEarningColony() {
    DataSave::Set("Ascend0_UpgradeWorkersLevel", 20);
    Launch();
    run.Wait(2);
  }

  /// Quits, moves the clock on by so many seconds (or back), and starts again.
  void ReturnAfter(double seconds) {
    run.Restart([&] { run.device->AdvanceClock(seconds); });
    Launch();
  }
};

TEST_F(Economy, WalletMultipliesIncomeAndRefusesDebt) {
  Launch();
  Wallet& wallet = *Wallet::Instance();
  int changes = 0;
  wallet.AfterMoneyChange.Add([&changes] { ++changes; });
  // One more than the 320 in the wallet, so it is refused and raises no change. Then 300 * 3 makes
  // 1220. A multiplier of -1 counts as 1, so 14 more make 1234, after two changes in all.
  wallet.RemoveMoney(321);
  wallet.SetMultiplier(3);
  wallet.AddMoney(300);
  wallet.SetMultiplier(-1);
  wallet.AddMoney(14);

  EXPECT_EQ(Money(), 1234);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(run.Object("MoneyText").Require<Text>().GetText(), "1.2k");
}

TEST_F(Economy, AnUpgradeCostsItsPriceTimesTheBiomesMultiplier) {
  DataSave::Set("AscendManager_LastAscendUnlockId", 2);
  Launch();
  UpgradeButton& button = run.Object("SpeedButton").Require<UpgradeButton>();
  const std::vector<BigInteger>& prices = IdleUpgradeData::Speed().Price;

  // One short of the price, which biome 2 multiplies by 100. The single coin added next must be
  // just enough and leave the wallet at zero.
  Wallet::Instance()->SetMoney(prices[0] * 100 - 1);
  button.Upgrade();
  EXPECT_EQ(Biome(2).UpgradeSpeedLevel(), 0);
  Wallet::Instance()->AddMoney(1);
  button.Upgrade();
  EXPECT_EQ(Biome(2).UpgradeSpeedLevel(), 1);
  EXPECT_EQ(Money(), 0);

  // The level for an advertisement is free only for a wallet that cannot pay.
  button.AdsUpgrade();
  // The call above found an empty wallet and gave level 2 free. Now the wallet can pay, so the
  // same button must take the full price for level 3 and leave the 7.
  Wallet::Instance()->SetMoney(prices[2] * 100 + 7);
  button.AdsUpgrade();
  EXPECT_EQ(Biome(2).UpgradeSpeedLevel(), 3);
  EXPECT_EQ(Money(), 7);
}

// After a biome switch the prices change at once, and so must what the buttons say of them.
TEST_F(Economy, AButtonIsLitByThePricesOfTheBiomeOnScreen) {
  DataSave::Set("AscendManager_LastAscendUnlockId", 1);
  Launch();
  UpgradeButton& button = run.Object("SpeedButton").Require<UpgradeButton>();
  std::vector<bool> lit;
  button.AfterUpdateState.Add([&lit](bool available) { lit.push_back(available); });
  // The bare price buys the level in biome 0 but not in biome 1, where it is multiplied. The same
  // money must therefore light the button after the switch, with no change to the wallet.
  Wallet::Instance()->SetMoney(IdleUpgradeData::Speed().Price[0]);
  EXPECT_THAT(lit, ElementsAre(false));

  Biomes().SetAscendId(0);
  // An assert and not an expectation, because back() on an empty vector is undefined.
  ASSERT_THAT(lit, testing::Not(testing::IsEmpty()));
  EXPECT_TRUE(lit.back());
}

TEST_F(Economy, EachButtonShowsAndReportsTheLevelOfItsTrack) {
  // Levels are saved and reported from 0 but shown from 1, so 4 appears as level 5 and is reported
  // as "4". The 9999 below lies beyond the track and is held at its top level, which is also what
  // gets reported.
  DataSave::Set("Ascend0_UpgradeWorkersLevel", 4);
  DataSave::Set("Ascend0_UpgradeStrengthLevel", 9999);
  Launch();
  const auto shown = [this](std::string_view button, std::string_view part) {
    return TransformUtils::FindChildWithName(run.Object(button), part)->Require<Text>().GetText();
  };
  EXPECT_EQ(shown("SpeedButton", "Level"), "等级 1");
  EXPECT_EQ(shown("WorkersButton", "Level"), "等级 5");
  EXPECT_EQ(shown("StrengthButton", "Level"), "Lvl.MAX");
  EXPECT_EQ(shown("StrengthButton", "Price"), "MAX");
  const std::string top = std::to_string(IdleUpgradeData::Strength().MaxLevel());
  const std::vector<std::pair<std::string, std::string>> levels{
      {"stage1Speed", "0"}, {"stage1Workers", "4"}, {"stage1Strength", top}};
  for (const auto& [eventId, label] : levels) {
    EXPECT_EQ(Channel().StatisticsCount(eventId, label), 1) << eventId;
  }

  IdleUpgradeData::Speed().LevelUp();
  EXPECT_EQ(shown("SpeedButton", "Level"), "等级 2");
  EXPECT_EQ(Channel().StatisticsCount("stage1Speed", "1"), 1);
}

TEST_F(Economy, ATrackAtItsTopTakesNoMoney) {
  DataSave::Set("Ascend0_UpgradeStrengthLevel", 9999);
  // More than enough money, so that only the full track can be the reason for refusing.
  DataSave::Set("WalletMoney", "1000000000");
  Launch();
  run.Object("StrengthButton").Require<UpgradeButton>().Upgrade();
  EXPECT_EQ(Money(), 1'000'000'000);
}

TEST_F(Economy, AColonysIncomeDoesNotOverflow) {
  DataSave::Set("AscendManager_LastAscendUnlockId", 2);
  Launch();
  IdleUpgradeData::Strength().PiecesCount[0] = 2;
  IdleUpgradeData::Workers().Value[0] = 7;
  const TimeController& time = *TimeController::Instance();
  EXPECT_EQ(time.CalculMoneyPerSecondByColonyId(0), 2);
  EXPECT_EQ(time.CalculMoneyPerSecondByColonyId(2), 280);

  // The product of 100,000 pieces and 100,000 workers is 10,000,000,000, beyond a 32-bit int, and
  // biome 1 pays twice that. In the small case above, 2 * 7 = 14 becomes 280 in biome 2.
  IdleUpgradeData::Strength().PiecesCount[0] = IdleUpgradeData::Workers().Value[0] = 100'000;
  EXPECT_EQ(time.CalculMoneyPerSecondByColonyId(1), 20'000'000'000);
}

TEST_F(Economy, EachSecondOfPlayIsCountedOnce) {
  DataSave::Set("NbSecondPlayed", 100.f);
  DataSave::Set("CurrentStagePreviousSessionsRealDuration", 100.f);
  Launch();
  // Ten whole seconds pass and the 0.4 is not counted, so 100 becomes 110. Counting at the quit as
  // well would show as a larger number.
  run.Wait(10.4);
  run.Restart();
  EXPECT_EQ(DataSave::Get<float>("NbSecondPlayed"), 110);
  EXPECT_EQ(DataSave::Get<float>("CurrentStagePreviousSessionsRealDuration"), 110);
}

/// What the store holds when the process is killed: all that was committed, and not what a quit would write.
using Stored = std::map<std::string, PreferenceValue>;

TEST_F(Economy, AKillLosesAtMostASecondOfTheTimesPlayedAndTheTimeStamp) {
  Launch();
  run.Restart();
  Launch();
  run.Wait(130.5);
  // Taken before the quit, so it lacks whatever Restart writes on the way out. The quit that
  // follows gives the values to compare with, and then this copy is put back as the state after a
  // kill.
  const Stored atTheKill = run.store->values;
  run.Restart();
  const std::vector<std::string> durations{"NbSecondPlayed", "CumulativeSessionTime",
                                           "CurrentStagePreviousSessionsRealDuration"};
  std::vector<float> atQuit;
  for (const std::string& key : durations) atQuit.push_back(DataSave::Get<float>(key));
  const double quitAt = DataSave::Get<double>("TimeStamp");

  run.Restart([&] { run.store->values = atTheKill; });
  for (std::size_t index = 0; index < durations.size(); ++index) {
    EXPECT_GE(DataSave::Get<float>(durations[index]), atQuit[index] - 1) << durations[index];
    // Without this a counter that never ran would pass, since 0 is not less than 0 - 1.
    EXPECT_GT(atQuit[index], 100) << durations[index];
  }
  // The stamp is in milliseconds, so 1000 is the one second that may be lost.
  EXPECT_GE(DataSave::Get<double>("TimeStamp"), quitAt - 1000);

  run.Restart([&] {
    run.store->values = atTheKill;
    run.device->AdvanceClock(10);
  });
  Launch();
  run.Wait(2);
  EXPECT_FALSE(TimeController::Instance()->isShowWelcomeback);
}

/// Collects the welcome-back earnings of this start, and gives them with the seconds that they pay for.
std::pair<BigInteger, double> WelcomeBackPaid(TestRun& run) {
  // Only an expectation, as a Google Test assert cannot be used in a function that returns a
  // value. The wallet is read on both sides of the collection, so the difference is the payment
  // itself, whatever was earned before.
  EXPECT_TRUE(run.WaitUntil([] { return TimeController::Instance()->isShowWelcomeback; }, 2));
  TimeController& time = *TimeController::Instance();
  const BigInteger before = Wallet::Instance()->Money();
  time.CollectWelcomebackEarnings();
  return {Wallet::Instance()->Money() - before, time.GetGlobalMoneyPerSecond().get_d() * 0.066};
}

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;

TEST_F(Economy, AKillWhileTheWelcomeBackPanelShowsKeepsTheOffer) {
  PlayAnEarningColony();
  ReturnAfter(3 * Hour);
  ASSERT_TRUE(run.WaitUntil([] { return TimeController::Instance()->isShowWelcomeback; }, 2));
  run.Wait(3);
  const Stored atTheKill = run.store->values;

  run.Restart([&] {
    run.store->values = atTheKill;
    run.device->AdvanceClock(13);
  });
  Launch();
  const auto [paid, perSecond] = WelcomeBackPaid(run);
  // Three hours away, 13 seconds after the kill, and 5 for the run in which the offer stood open.
  // Had the offer been lost with the kill, only seconds would be paid.
  EXPECT_NEAR(paid.get_d(), (3 * Hour + 18) * perSecond, 3 * perSecond);
}

TEST_F(Economy, TimeAwayNeverCountsARunUnderAWrongClock) {
  PlayAnEarningColony();

  // Set back a day ten minutes after the quit, for a run of a minute, and right again ten minutes after that.
  ReturnAfter(600 - Day);
  run.Wait(60);
  ReturnAfter(Day + 600);
  auto [paid, perSecond] = WelcomeBackPaid(run);
  // Ten minutes before the run with the wrong clock and ten after it make 1200 seconds. Neither
  // the day by which the clock was off nor the minute played may be paid.
  EXPECT_NEAR(paid.get_d(), 1201 * perSecond, 2 * perSecond);

  // A clock that was a year ahead for a run holds back no more than the start after it.
  ReturnAfter(365 * Day);
  WelcomeBackPaid(run);
  run.Wait(60);
  ReturnAfter(-365 * Day + 600);
  // The clock now stands about a year before the last quit, so there is no time away to pay and no
  // offer may come. This start sets a new mark, from which the next 600 seconds count again.
  run.Wait(2);
  EXPECT_FALSE(TimeController::Instance()->isShowWelcomeback);
  ReturnAfter(600);
  std::tie(paid, perSecond) = WelcomeBackPaid(run);
  EXPECT_NEAR(paid.get_d(), 601 * perSecond, 2 * perSecond);
}

TEST_F(Economy, AClockPutRightDuringARunPaysTheTimeAwayAfterIt) {
  PlayAnEarningColony();
  ReturnAfter(365 * Day);
  WelcomeBackPaid(run);
  run.Wait(60);
  // The clock goes back a year while the game runs. The next absence has to be measured from the
  // corrected time; from the earlier one it would come out negative and pay nothing.
  run.device->AdvanceClock(-365 * Day);
  run.Wait(60);

  ReturnAfter(3 * Hour);
  const auto [paid, perSecond] = WelcomeBackPaid(run);
  EXPECT_NEAR(paid.get_d(), (3 * Hour + 1) * perSecond, 2 * perSecond);
}

TEST_F(Economy, AQuitDuringStartUpWritesNothingOverTheSave) {
  const std::vector<std::string> keys{"WalletMoney", "NbSecondPlayed", "CumulativeSessionTime",
                                      "CurrentStagePreviousSessionsScaledDuration"};
  for (const std::string& key : keys) DataSave::Set(key, "500");
  DataSave::Set("TimeStamp", 12345.0);

  // Stops the start after 0 to 9 frames, losing focus and then quitting each time. The store is
  // not reset between rounds, so the tolerance of 1 covers the drift of all ten together, while
  // the time stamp may not move at all.
  for (int frames = 0; frames < 10; ++frames) {
    run.Runtime().Launch();
    run.Step(frames);
    run.Runtime().SetFocus(false);
    run.Restart();
    for (const std::string& key : keys) EXPECT_NEAR(DataSave::Get<float>(key), 500, 1) << key << " after " << frames;
    EXPECT_EQ(DataSave::Get<double>("TimeStamp"), 12345);
  }
}

TEST_F(Economy, TheFirstRunsMoneyAndEachChangeAreStoredWithinASecond) {
  // The amount is itself quoted text inside the stored JSON, hence the escaped quotes in the
  // patterns. A missing key makes at() throw and so fails the test.
  const auto stored = [this] { return std::get<std::string>(run.store->values.at("user_data_WalletMoney")); };
  Launch();
  run.Wait(1);
  EXPECT_THAT(stored(), HasSubstr(R"("value":"\"320\"")"));
  EXPECT_EQ(run.store->values.at("zunda_firstInGame"), PreferenceValue(1));
  Wallet::Instance()->AddMoney(5);
  run.Wait(1);
  EXPECT_THAT(stored(), HasSubstr(R"("value":"\"325\"")"));

  // Only the very first run is given anything.
  run.Restart([this] { run.store->values.erase("user_data_WalletMoney"); });
  Launch();
  EXPECT_EQ(Money(), 0);
}

TEST_F(Economy, AnUnreadableBalanceIsLoggedAndIsZero) {
  DataSave::Set("WalletMoney", "plenty");
  Launch();
  EXPECT_EQ(Money(), 0);
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("WalletMoney")));
}

}  // namespace
