/*
 * Sends analytics events for the stage being played and for the menus opened. Start, win and
 * failure events share one set of context values, read from the controller and the upgrade tracks
 * at the moment of sending, so callers must update the public fields before they send. The end
 * events add the upgrade counters, which are raised from outside this class and set back to 0 with
 * each start event.
 */
#include "game/analytics/analytics_controller.h"

#include <cmath>

#include "analytics/events/common_events.h"
#include "analytics/events/hyper_casual_game_events.h"
#include "engine/assets/type_builder.h"
#include "engine/core/enum_name.h"
#include "game/economy/idle_upgrade_data.h"
#include "game/economy/upgrade_button_manager.h"
#include "game/panels/ads_name.h"
#include "game/panels/origin_ads_rect.h"
#include "game/stages/stage_controller.h"

namespace Pellmoor {

using namespace engine;
using namespace Balancing;
using namespace Tovrin::Services::ExternalServices::Analytics;

namespace {

// The parameters are taken by value and added to, so entries that the caller passes in, such as
// the upgrade counts, stay. Until LevelPrefabName has a value, the name goes out as null.
EventParameters WithContext(const AnalyticsController& game, EventParameters parameters) {
  parameters.Set("current_speed_lvl", game.CurrentSpeedLvl());
  parameters.Set("current_worker_lvl", game.CurrentWorkerLvl());
  parameters.Set("current_strength_lvl", game.CurrentStrengthLvl());
  parameters.Set("level_prefab_name", game.LevelPrefabName ? EventValue(*game.LevelPrefabName) : nullptr);
  parameters.Set("stage_number", game.CurrentStage);
  return parameters;
}

EventParameters EndParameters(const AnalyticsController& game) {
  return WithContext(game, {{"speed_upgrade_count", game.SpeedUpgradeCount},
                            {"worker_upgrade_count", game.WorkerUpgradeCount},
                            {"strength_upgrade_count", game.StrengthUpgradeCount}});
}

void SendFailure(const AnalyticsController& game, const std::string& cause) {
  // Rounded before the cast, which alone would cut 42.7 down to 42 instead of giving 43.
  const int completion = static_cast<int>(std::nearbyint(StageController::Instance()->StageProgression()));
  HyperCasualGameEvents::EndGame(COMPLETION_STATUS::FAIL, 0, cause, completion, EndParameters(game));
}

void OpenMenu(ANALYTICS_MENU menu) { CommonEvents::OpenMenu(engine::EnumName(menu)); }

}  // namespace

void AnalyticsController::Describe(TypeBuilder<AnalyticsController>& type) {
  type.Field("upgradeButtonManager", &AnalyticsController::_upgradeButtonManager)
      .Operation("SendStartAnalytics", &AnalyticsController::SendStartAnalytics)
      .Operation("SendWinAnalytics", &AnalyticsController::SendWinAnalytics)
      .Operation("ResetAnalyticsCustomData", &AnalyticsController::ResetAnalyticsCustomData)
      .Operation("OpenGame", &AnalyticsController::OpenGame)
      .Operation("OpenMap", &AnalyticsController::OpenMap)
      .Operation("OpenPause", &AnalyticsController::OpenPause)
      .Operation("OpenLoose", &AnalyticsController::OpenLoose)
      .Operation("OpenWin", &AnalyticsController::OpenWin);
}

void AnalyticsController::InstantiateSingleton() {
  RegisterFirst(this, "Instance of AnalyticController already exist !");
}

void AnalyticsController::SendStartAnalytics() {
  // Zeroed here so that the counts in the next end event cover this stage alone.
  ResetAnalyticsCustomData();
  HyperCasualGameEvents::StartGame("Classic", CurrentAscend, "NoSkin", WithContext(*this, {}));
}

void AnalyticsController::SendWinAnalytics() {
  // A win sends a fixed 100 and no cause, and does not ask the StageController for progress as a
  // failure does.
  HyperCasualGameEvents::EndGame(COMPLETION_STATUS::COMPLETE, 0, "", 100, EndParameters(*this));
}

void AnalyticsController::SendQuitAnalytics() { SendFailure(*this, "quit_app"); }

void AnalyticsController::SendChangeAscendAnalytics() {
  // The failure goes first, because SendStartAnalytics sets the counters to 0 and the old game's
  // upgrades would be lost from its end event.
  SendFailure(*this, "change_ascend");
  SendStartAnalytics();
}

void AnalyticsController::ResetAnalyticsCustomData() {
  SpeedUpgradeCount = WorkerUpgradeCount = StrengthUpgradeCount = 0;
}

void AnalyticsController::OpenGame() { OpenMenu(ANALYTICS_MENU::GAME); }
void AnalyticsController::OpenMap() { OpenMenu(ANALYTICS_MENU::MAP); }
void AnalyticsController::OpenPause() { OpenMenu(ANALYTICS_MENU::PAUSE); }
void AnalyticsController::OpenLoose() { OpenMenu(ANALYTICS_MENU::LOOSE); }

void AnalyticsController::OpenWin() {
  OpenMenu(ANALYTICS_MENU::WIN);
  OriginAdsRect::Instance()->ShowAds(AdsName::load_msg);
  _upgradeButtonManager->HideGuid();
  winPanelShow = true;
  Log::Info("OpenWinPanel ===== ");
}

// The tracks count levels from 0 and the events from 1, so an untouched track at 0 is reported as
// 1.
int AnalyticsController::CurrentSpeedLvl() const { return IdleUpgradeData::Speed().CurrentLevel() + 1; }
int AnalyticsController::CurrentWorkerLvl() const { return IdleUpgradeData::Workers().CurrentLevel() + 1; }
int AnalyticsController::CurrentStrengthLvl() const { return IdleUpgradeData::Strength().CurrentLevel() + 1; }

void AnimEventUiAnalytics::Describe(TypeBuilder<AnimEventUiAnalytics>& type) {
  type.Operation("OpenGame", &AnimEventUiAnalytics::OpenGame).Operation("OpenWin", &AnimEventUiAnalytics::OpenWin);
}

}  // namespace Pellmoor
