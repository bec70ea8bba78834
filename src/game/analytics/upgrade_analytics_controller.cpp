/*
 * Listens to the three upgrade tracks and raises the matching counter in AnalyticsController,
 * which must exist by the first level change. The counters go back to 0 with each stage, while the
 * highest levels kept here last for the whole run. Beside that, it saves the total session time as
 * measured by two clocks.
 */
#include "game/analytics/upgrade_analytics_controller.h"

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "game/analytics/analytics_controller.h"
#include "game/common/saved_number.h"
#include "game/economy/idle_upgrade_data.h"

namespace Pellmoor {

using namespace engine;
using namespace Balancing;
using Tovrin::DataSave;
using Tovrin::TimeSpan;

namespace {

/// By the calendar clock, and by the engine's own.
constexpr std::string_view TimeSpanKey = "CumulativeSessionTimeSpan";
constexpr std::string_view TimeKey = "CumulativeSessionTime";

}  // namespace

void UpgradeAnalyticsController::UpgradeAnalyticsControllerStart() {
  _startTime = Time::Real();
  _startDateTimeMs = Time::LocalClockMs();
  // Half the maximum leaves room to add this run's time without overflow.
  _cumulativeSessionTimeSpan = LoadInRange(TimeSpanKey, TimeSpan::zero(), TimeSpan::max() / 2);
  _cumulativeSessionTime = LoadSeconds(TimeKey);
  _hasStarted = true;
  Preferences::BeforeCommit().Add(this, [this] { SaveSessionTime(); });

  IdleUpgradeData::Speed().OnLevelChange.Add(this, &UpgradeAnalyticsController::OnSpeedLevelChange);
  IdleUpgradeData::Workers().OnLevelChange.Add(this, &UpgradeAnalyticsController::OnWorkerLevelChange);
  IdleUpgradeData::Strength().OnLevelChange.Add(this, &UpgradeAnalyticsController::OnStrengthLevelChange);
}

void UpgradeAnalyticsController::OnSpeedLevelChange() {
  CountIfHighest(UpgradeType::Speed, AnalyticsController::Instance()->SpeedUpgradeCount);
}

void UpgradeAnalyticsController::OnWorkerLevelChange() {
  CountIfHighest(UpgradeType::Workers, AnalyticsController::Instance()->WorkerUpgradeCount);
}

void UpgradeAnalyticsController::OnStrengthLevelChange() {
  CountIfHighest(UpgradeType::Strength, AnalyticsController::Instance()->StrengthUpgradeCount);
}

void UpgradeAnalyticsController::CountIfHighest(UpgradeType type, int& count) {
  const int level = IdleUpgradeData::Track(type).CurrentLevel();
  int& highest = _highestLevels[IndexOf(type)];
  // With 3 as the highest, a change to 4 counts; a fall to 0 and a climb back to 4 do not, and a
  // jump from 4 to 7 counts once.
  if (level <= highest) return;
  highest = level;
  ++count;
}

void UpgradeAnalyticsController::OnQuit() {
  if (_hasStarted) SaveSessionTime();
}

void UpgradeAnalyticsController::SaveSessionTime() const {
  const std::chrono::milliseconds sinceStart(Time::LocalClockMs() - _startDateTimeMs);
  // Each save adds the time since the start to the loaded total and leaves that total alone, so
  // saving often counts nothing twice.
  DataSave::Set<TimeSpan>(TimeSpanKey, _cumulativeSessionTimeSpan + sinceStart);
  DataSave::Set(TimeKey, _cumulativeSessionTime + static_cast<float>(Time::Real() - _startTime));
}

}  // namespace Pellmoor
