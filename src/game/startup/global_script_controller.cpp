/*
 * Starts the game's systems in a fixed order from one place. OnCreate makes the shared instances
 * available, and CentralizedStart later runs four groups of start calls with a frame between them.
 * Only after the last group does it tell the game flow that the app is ready. The objects come
 * from the fields bound in Describe and are used without a check, so each must be assigned.
 */
#include "game/startup/global_script_controller.h"

#include "ads/monetization/monetization_manager.h"
#include "engine/assets/type_builder.h"
#include "engine/core/runtime.h"
#include "game/analytics/analytics_controller.h"
#include "game/analytics/stage_time_analytic_controller.h"
#include "game/analytics/upgrade_analytics_controller.h"
#include "game/biomes/ascend_complete_flow.h"
#include "game/biomes/ascend_graph_controller.h"
#include "game/biomes/ascend_manager.h"
#include "game/biomes/biome_gauge.h"
#include "game/biomes/world_map_button.h"
#include "game/colony/ant_nest.h"
#include "game/economy/balancing.h"
#include "game/economy/time_controller.h"
#include "game/economy/upgrade_button_manager.h"
#include "game/economy/wallet_bonus.h"
#include "game/offers/bonus_gain.h"
#include "game/offers/boosts.h"
#include "game/offers/social/social_reward_controller.h"
#include "game/offers/vip_ant.h"
#include "game/offers/vip_panel.h"
#include "game/stages/stage_controller.h"
#include "game/stages/stage_spawner.h"
#include "gameflow/game_flow.h"

namespace Pellmoor {

using namespace engine;

void GlobalScriptController::Describe(TypeBuilder<GlobalScriptController>& type) {
  using Self = GlobalScriptController;
  type.Field("_balancingStaticDataFeeder", &Self::_balancingStaticDataFeeder)
      .Field("_analyticsController", &Self::_analyticsController)
      .Field("_stageController", &Self::_stageController)
      .Field("_wallet", &Self::_wallet)
      .Field("_walletBonus", &Self::_walletBonus)
      .Field("_ascendManager", &Self::_ascendManager)
      .Field("_upgradeButtonManager", &Self::_upgradeButtonManager)
      .Field("_antNest", &Self::_antNest)
      .Field("_stageTimeAnalyticController", &Self::_stageTimeAnalyticController)
      .Field("_ascendCompleteFlow", &Self::_ascendCompleteFlow)
      .Field("_ascendGraphController", &Self::_ascendGraphController)
      .Field("_ascendProgress", &Self::_ascendProgress)
      .Field("_nextWorldIconSetter", &Self::_nextWorldIconSetter)
      .Field("_antsSquad", &Self::_antsSquad)
      .Field("_bonusGain", &Self::_bonusGain)
      .Field("_vipAnimatorController", &Self::_vipAnimatorController)
      .Field("_vipPanel", &Self::_vipPanel)
      .Field("_socialRewardController", &Self::_socialRewardController)
      .Field("_stageSpawner", &Self::_stageSpawner)
      .Field("_timeController", &Self::_timeController)
      .Field("_upgradeAnalyticsController", &Self::_upgradeAnalyticsController)
      .Field("_worldMapButton", &Self::_worldMapButton)
      .Operation("InitScripts", &Self::InitScripts);
}

// Several objects start in two steps: the wallet, for one, is registered here and gets its Init in
// StartSavedState. Code that runs in between can reach the instance but must not count on its
// saved state.
void GlobalScriptController::OnCreate() {
  Tovrin::Services::Monetization::MonetizationManager::Instance();
  _analyticsController->InstantiateSingleton();
  _stageController->InstantiateSingleton();
  _wallet->InstantiateSingleton();
  _timeController->Init();
  _walletBonus->InstantiateSingleton();
  _balancingStaticDataFeeder->Init();
}

// Runs up to the first co_await at once and resumes a frame later each time, so the four groups
// are spread over four frames. A call moved to another group changes which systems are already
// running when it is made.
Routine GlobalScriptController::CentralizedStart() {
  StartButtons();
  co_await NextFrame();
  StartSavedState();
  co_await NextFrame();
  StartColony();
  co_await NextFrame();
  StartRewardsAndClocks();
  // Has to follow all the groups, because the flow may act on "AppInit" as soon as it is set.
  Tovrin::GameFlow::GameFlow::Instance()->SetBool("AppInit", true);
  Target60Fps();
}

void GlobalScriptController::StartButtons() {
  _upgradeButtonManager->Init();
  _worldMapButton->WorldMapButtonStart();
}

void GlobalScriptController::StartSavedState() {
  _wallet->Init();
  _walletBonus->Init();
  // Only schedules the first spawn, after a delay of 0.03 seconds. That leaves room for the ascend
  // manager's Init on the next line, which the spawn relies on when it asks for the current
  // biome's stage.
  _stageController->Init();
  _ascendManager->Init();
}

// Comes a frame after StartSavedState, so the wallet, the stage and the biome have had their Init
// by the time these calls are made.
void GlobalScriptController::StartColony() {
  _stageTimeAnalyticController->StageTimeAnalyticControllerStart();
  _ascendCompleteFlow->AscendCompleteFlowStart();
  _ascendGraphController->AscendGraphControllerStart();
  _ascendProgress->AscendProgressStart();
  _nextWorldIconSetter->NextWorldIconSetterStart();
  _antNest->AntNestStart();
}

void GlobalScriptController::StartRewardsAndClocks() {
  _antsSquad->AntsSquadStart();
  _bonusGain->BonusGainStart();
  _vipAnimatorController->VipAnimatorControllerStart();
  _vipPanel->VipPanelStart();
  _socialRewardController->SocialRewardControllerStart();
  // The spawner listens for biome changes only from here on. The first food does not depend on it,
  // as it comes from the spawn that StageController::Init scheduled.
  _stageSpawner->StageSpawnerStart();
  _timeController->TimeControllerStart();
  _upgradeAnalyticsController->UpgradeAnalyticsControllerStart();
}

// Called at the end of the start, so the frames before it run at whatever rate the runtime already
// had. At 60 a frame lasts about 16.7 ms.
void GlobalScriptController::Target60Fps() {
  Runtime::Current().SetTargetFrameRate(60);
  Runtime::Current().SetVerticalSyncCount(0);
}

}  // namespace Pellmoor
