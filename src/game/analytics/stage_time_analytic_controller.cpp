/*
 * Keeps two stage durations, by the real and by the scaled clock, each as the saved total of
 * earlier runs plus the clock's advance since a start mark. StageTimeAnalyticControllerStart loads
 * the totals, and InitForStage sets the marks; until it is called the marks are 0, and the clock's
 * whole reading counts.
 */
#include "game/analytics/stage_time_analytic_controller.h"

#include <cmath>

#include "engine/assets/type_builder.h"
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "game/common/saved_number.h"

namespace Pellmoor {

using namespace engine;
using Tovrin::DataSave;

namespace {

constexpr std::string_view RealDurationKey = "CurrentStagePreviousSessionsRealDuration";
constexpr std::string_view ScaledDurationKey = "CurrentStagePreviousSessionsScaledDuration";

}  // namespace

void StageTimeAnalyticController::Describe(TypeBuilder<StageTimeAnalyticController>& type) {
  type.Operation("InitForStage", &StageTimeAnalyticController::InitForStage)
      .Operation("ResetData", &StageTimeAnalyticController::ResetData);
}

void StageTimeAnalyticController::StageTimeAnalyticControllerStart() {
  _previousSessionsRealDuration = LoadSeconds(RealDurationKey);
  _previousSessionsScaledDuration = LoadSeconds(ScaledDurationKey);
  _hasStarted = true;
  // Saved as they stand, without taking them for the earlier runs' share, which only a quit or a new stage does.
  Preferences::BeforeCommit().Add(this, [this] {
    // With 100 s from earlier runs, a commit 20 s in saves 120 and one at 25 s saves 125; had the
    // first also raised the field to 120, the second would save 145.
    DataSave::Set(RealDurationKey, static_cast<float>(GetCurrentStageRealDuration()));
    DataSave::Set(ScaledDurationKey, static_cast<float>(GetCurrentStageScaledDuration()));
  });
}

void StageTimeAnalyticController::InitForStage() {
  _startRealTime = Time::Real();
  _startScaledTime = Time::Now();
}

void StageTimeAnalyticController::ResetData() {
  InitForStage();
  SavePreviousDurations(0, 0);
}

int StageTimeAnalyticController::GetCurrentStageRealDuration() const {
  // Rounded to the nearest second: 90.4 from before plus 30.3 now gives 121.
  return static_cast<int>(std::nearbyint(_previousSessionsRealDuration + (Time::Real() - _startRealTime)));
}

int StageTimeAnalyticController::GetCurrentStageScaledDuration() const {
  return static_cast<int>(std::nearbyint(_previousSessionsScaledDuration + (Time::Now() - _startScaledTime)));
}

void StageTimeAnalyticController::OnQuit() {
  // Before the load the totals are still 0, and saving them would wipe out the earlier runs' time.
  if (!_hasStarted) return;
  SavePreviousDurations(static_cast<float>(GetCurrentStageRealDuration()),
                        static_cast<float>(GetCurrentStageScaledDuration()));
}

void StageTimeAnalyticController::SavePreviousDurations(float real, float scaled) {
  _previousSessionsRealDuration = DataSave::Set(RealDurationKey, real);
  _previousSessionsScaledDuration = DataSave::Set(ScaledDurationKey, scaled);
}

}  // namespace Pellmoor
