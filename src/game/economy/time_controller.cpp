/*
 * Pays for time, both while the game runs and for the hours in which it was closed.
 * TimeControllerStart fills a list with the income per second of each unlocked colony, and
 * OnFrame, the upgrades and the unlocks all work on that list. A second later Welcomeback compares
 * the saved time stamp with the clock and may open a panel, whose earnings wait in a member until
 * they are collected. SaveTimeStamp does nothing until Welcomeback has read the old stamp, so the
 * order of these steps matters.
 */
#include "game/economy/time_controller.h"

#include <fmt/core.h>

#include <cmath>
#include <numeric>

#include "analytics/analytics_center.h"
#include "data/cache/data_cache.h"
#include "data/save/data_save.h"
#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/core/event.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "framework/time/time_manipulation.h"
#include "game/biomes/ascend_manager.h"
#include "game/colony/ant_nest.h"
#include "game/common/displayed.h"
#include "game/common/saved_number.h"
#include "game/economy/idle_ascend_data.h"
#include "game/economy/idle_upgrade_data.h"
#include "game/economy/wallet_bonus.h"
#include "game/panels/ads_name.h"
#include "game/panels/origin_ads_rect.h"

namespace Pellmoor {

using namespace engine;
using namespace Balancing;
using namespace Tovrin;
using BigIntegerExtensions::ShortString;
using Services::ExternalServices::Analytics::AnalyticsCenter;

namespace {

// Progress is found again under these texts; after a change of one, its saved value would read as
// absent.
constexpr std::string_view TimeStampKey = "TimeStamp";
constexpr std::string_view PlayTimeKey = "NbSecondPlayed";
constexpr std::string_view LastUnlockKey = "PreviousTimeAscend";
constexpr std::string_view LatestTimeSeenKey = "LatestTimeSeen";

/// A colony that nobody watches is paid as if each worker took this long for a trip.
constexpr int SecondsPerTrip = 25;
constexpr double MinSecondsAway = 120;
constexpr int MinEarnings = 5;
constexpr int RewardFactor = 3;
// Game time drives OnFrame, so at this scale one paid second takes about 1000 real ones.
constexpr float TimeScaleUnderPanel = 0.001f;
/// A clock that was set back is taken to come right again within this many milliseconds. A latest time seen that is
/// further ahead was seen under a clock that was set forward, and is forgotten.
constexpr double LongestClockLagMs = 7 * 24 * 3600'000.0;

}  // namespace

void TimeController::Describe(TypeBuilder<TimeController>& type) {
  type.Field("_wbHoursMax", &TimeController::_wbHoursMax)
      .Field("_wbCoef", &TimeController::_wbCoef)
      .Field("_wbAnimator", &TimeController::_wbAnimator)
      .Field("_ascendManager", &TimeController::_ascendManager)
      .Field("_wallet", &TimeController::_wallet)
      .Field("_textWbEarnings", &TimeController::_textWbEarnings)
      .Field("_textWbEarningsX3", &TimeController::_textWbEarningsX3)
      .Field("_textGain", &TimeController::_textGain)
      .Field("_dollarFxAnimator", &TimeController::_dollarFxAnimator)
      .Operation("CollectWelcomebackEarnings", &TimeController::CollectWelcomebackEarnings)
      .Operation("WelcomebackRewardedWatched", &TimeController::WelcomebackRewardedWatched)
      .Operation("WatchRewarded", &TimeController::WatchRewarded);
}

// The biome records and the balancing tables must be filled by now, because the income of each
// unlocked colony is worked out here. Colonies are added in order of id, so that the index in the
// list is the id.
void TimeController::TimeControllerStart() {
  Init();
  _timer = Time::Now();
  _ascendManager->OnUnlockAscend.Add(this, &TimeController::UnlockAscend);
  for (int id = 0; id <= _ascendManager->LastAscendUnlockId(); ++id) {
    _colonyGainPerSeconds.push_back(CalculMoneyPerSecondByColonyId(id));
  }
  _nbSecondPlaying = LoadSeconds(PlayTimeKey);
  _hasStarted = true;
  // The stamp is kept current before each commit, and the play time at each second, since a phone ends a game in the
  // background without a quit. The stamp stands still while the earnings are offered, so that a game ended then offers
  // them again.
  Preferences::BeforeCommit().Add(this, [this] {
    if (!isShowWelcomeback) SaveTimeStamp();
  });
  StartRoutine(WelcomebackSoon());
}

// A frame counts one second at most, however long it took, because the timer restarts from the
// present time.
void TimeController::OnFrame() {
  if (!_hasStarted) return;
  if (Time::Now() < _timer + 1) return;
  _timer = Time::Now();
  DataSave::Set(PlayTimeKey, ++_nbSecondPlaying);
  // With colony 0 alone there is no other colony to pay for.
  if (_ascendManager->LastAscendUnlockId() >= 1) {
    _wallet->AddMoney(GetMoneyPerSecondExceptColonyId(_ascendManager->CurrentAscendId()));
  }
}

// The first factor is a BigInteger, so the whole product is worked out without overflow. The
// division comes last, to lose no more than the final fraction: 3 pieces, 10 workers and biome 1
// give 3 * 10 * 10 / 25 = 12 times MoneyPerPiece.
BigInteger TimeController::CalculMoneyPerSecondByColonyId(int id) const {
  const BigInteger piecesPerTrip = IdleUpgradeData::Strength().GetCurrentPiecesCountFromAscendId(id);
  return piecesPerTrip * IdleUpgradeData::Workers().GetCurrentValueFromAscendId(id) * AntNest::MoneyPerPiece *
         IdleAscendData::GetIncomeMultiplierFromAscendId(id) / SecondsPerTrip;
}

BigInteger TimeController::GetMoneyPerSecondExceptColonyId(int /*id*/) const {
  return GetGlobalMoneyPerSecond() - GetMoneyPerSecondByColonyId(_ascendManager->CurrentAscendId());
}

BigInteger TimeController::GetGlobalMoneyPerSecond() const {
  // The start value sets the type of the sum, and is the result while the list is empty.
  return std::accumulate(_colonyGainPerSeconds.begin(), _colonyGainPerSeconds.end(), BigInteger());
}

void TimeController::UpdateCurrentAscendGainPerSeconds() {
  UpdateGainPerSecondsByColonyId(_ascendManager->CurrentAscendId());
}

// The calculation throws out_of_range as well, for a missing biome or a level beyond its table, so
// the error line does not always mean a locked colony. The old income stays when it throws.
void TimeController::UpdateGainPerSecondsByColonyId(int id) {
  try {
    _colonyGainPerSeconds.at(id) = CalculMoneyPerSecondByColonyId(id);
  } catch (const std::out_of_range& error) {
    Log::Error(fmt::format("{} === VexTag  UpdateGainPerSecondsByColonyId ArgumentOutOfRangeException ==  {}", id,
                           error.what()));
    throw;
  }
}

// The manager's last unlocked id must already be that of the new colony. Adding at the end keeps
// index and id equal.
void TimeController::UnlockAscend() {
  _colonyGainPerSeconds.push_back(CalculMoneyPerSecondByColonyId(_ascendManager->LastAscendUnlockId()));
  ReportUnlock();
}

void TimeController::ReportUnlock() const {
  // The upgrade levels reported are those of the colony before the new one.
  const Ascend::Ascend& left = _ascendManager->GetAscendFromId(_ascendManager->LastAscendUnlockId() - 1);
  // Read before the next line overwrites it: an unlock at 600 seconds of play and the next at 1500
  // report 900.
  const float sinceLastUnlock = _nbSecondPlaying - LoadSeconds(LastUnlockKey);
  DataSave::Set(LastUnlockKey, _nbSecondPlaying);
  AnalyticsCenter::SendGamePlayEvent("unlock ascend", 1,
                                     {{"nb stage", left.StageId()},
                                      {"time passed", sinceLastUnlock},
                                      {"time total passed", _nbSecondPlaying},
                                      {"speed upgrade", left.UpgradeSpeedLevel()},
                                      {"ant upgrade", left.UpgradeWorkersLevel()},
                                      {"strength upgrade", left.UpgradeStrengthLevel()}});
}

Routine TimeController::WelcomebackSoon() {
  // Real time, so the wait does not depend on the time scale.
  co_await RealSeconds(1);
  Welcomeback();
}

void TimeController::Welcomeback() {
  const double lastSeen = DataSave::GetOrDefault(TimeStampKey, 0.0);
  // The stamps are in milliseconds. AwaySince also sets the members from which SaveTimeStamp
  // counts on, so it has to run before the flag below lets that method write.
  const double secondsAway = (DataCache::GetTimeStamp() - AwaySince(lastSeen)) / 1000;
  _hasReadTimeStamp = true;
  // A first launch has no stamp and reads 0, which offers nothing. The same goes for a negative
  // absence, when the clock stands behind the latest time seen.
  if (!(lastSeen > 1 && secondsAway >= MinSecondsAway)) {
    SaveTimeStamp();
    return;
  }

  _welcomeBackEarnings = EarningsFor(secondsAway);
  _textWbEarnings->SetText(ShortString(_welcomeBackEarnings));
  _textWbEarningsX3->SetText(ShortString(_welcomeBackEarnings * RewardFactor));
  _wbAnimator->SetBool(Displayed, true);
  // From here on a commit leaves the stamp alone, until the earnings are collected.
  isShowWelcomeback = true;
  TimeManipulation::SetTimeScale(TimeScaleUnderPanel);
  OriginAdsRect::Instance()->ShowAds(AdsName::load_msg);
}

// With a stamp of day 10, a latest time seen of day 12 and a clock at day 13, one day counts. If
// the latest time seen were day 30, it would be 17 days ahead and passed over, and the three days
// since the stamp would count.
double TimeController::AwaySince(double lastSeen) {
  const double now = DataCache::GetTimeStamp();
  const auto setForward = [now](double seen) { return seen - now > LongestClockLagMs; };
  double since = std::max(lastSeen, DataSave::GetOrDefault(LatestTimeSeenKey, 0.0));
  // A clock that was put right during the run left the latest time seen far ahead, and the stamp saved after it right.
  if (setForward(since)) since = setForward(lastSeen) ? now : lastSeen;
  _latestTimeSeen = std::max(since, now);
  _timeSeenAt = Time::Real();
  return since;
}

// At the default settings, 10 hours away with an income of 100 a second are capped at 14400
// seconds and pay 100 * 14400 * 66 / 1000 = 95040. The cap is applied before the cast, so a very
// long absence cannot overflow the int. Without any income the minimum is paid.
BigInteger TimeController::EarningsFor(double secondsAway) const {
  const int paidSeconds = static_cast<int>(std::min(secondsAway, _wbHoursMax * 3600.0));
  const int thousandths = static_cast<int>(_wbCoef * 1000.f);
  return std::max<BigInteger>(GetGlobalMoneyPerSecond() * paidSeconds * thousandths / 1000, MinEarnings);
}

void TimeController::WelcomebackRewardedWatched() {
  // The plain amount was collected while the video played.
  if (!isShowWelcomeback) return;
  // Raised before collecting, so that the money paid and the gain shown are both the tripled
  // amount.
  _welcomeBackEarnings *= RewardFactor;
  CollectWelcomebackEarnings();
}

void TimeController::CollectWelcomebackEarnings() {
  // The exchange sets the flag and gives its old value, so a second press returns before it pays.
  if (std::exchange(_wbWatched, true)) return;
  _wallet->AddMoney(_welcomeBackEarnings);
  // Saved with the money, or a run that is killed would be paid for the same hours again.
  SaveTimeStamp();

  TimeManipulation::SetTimeScale(1);
  _wbAnimator->SetBool(Displayed, false);
  // Lets commits move the time stamp on again.
  isShowWelcomeback = false;
  OriginAdsRect::Instance()->HideAds(AdsName::load_msg);
  ShowGain(*_dollarFxAnimator, *_textGain, _welcomeBackEarnings);
}

void TimeController::OnQuit() {
  SaveTimeStamp();
  // Before the start the play time is still 0, and saving it would wipe the stored total.
  if (_hasStarted) DataSave::Set(PlayTimeKey, _nbSecondPlaying);
}

void TimeController::SaveTimeStamp() {
  if (!_hasReadTimeStamp) return;
  const double now = DataCache::GetTimeStamp();
  // If the clock is set back from 12:00 to 10:00, then after one real minute the stamp says 10:01
  // while the latest time seen moves on to 12:01. It needs the old _timeSeenAt, which the next
  // line replaces.
  _latestTimeSeen = std::max(now, _latestTimeSeen + (Time::Real() - _timeSeenAt) * 1000);
  _timeSeenAt = Time::Real();
  DataSave::Set(TimeStampKey, now);
  DataSave::Set(LatestTimeSeenKey, _latestTimeSeen);
}

}  // namespace Pellmoor
