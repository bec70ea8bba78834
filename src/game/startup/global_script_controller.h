#pragma once

#include "engine/scene/component.h"

namespace Pellmoor {

namespace Ascend {
class AscendGraphController;
class AscendManager;
}  // namespace Ascend
class AnalyticsController;
class AntNest;
class AntsSquad;
class AscendCompleteFlow;
class AscendProgress;
class BalancingStaticDataFeeder;
class BonusGain;
class NextWorldIconSetter;
class SocialRewardController;
class StageController;
class StageSpawner;
class StageTimeAnalyticController;
class TimeController;
class UpgradeAnalyticsController;
class UpgradeButtonManager;
class VipAnimatorController;
class VipPanel;
class Wallet;
class WalletBonus;
class WorldMapButton;

/// Starts the game scene's controllers, in the one order that works: listeners are called in the order in which they
/// subscribed, and each batch reads what the one before has loaded.
///
/// It must be created before the biome manager, which needs the upgrade tracks filled. Every reference is required,
/// and the start stops with an error at one that is missing.
class GlobalScriptController final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<GlobalScriptController>& type);

  /// Called once, by the game flow. Three frames later the flow's "AppInit" is true.
  void InitScripts() { StartRoutine(CentralizedStart()); }
  static void Target60Fps();

private:
  void OnCreate() override;
  engine::Routine CentralizedStart();
  void StartButtons();
  void StartSavedState();
  void StartColony();
  void StartRewardsAndClocks();

  engine::Ref<BalancingStaticDataFeeder> _balancingStaticDataFeeder;
  engine::Ref<AnalyticsController> _analyticsController;
  engine::Ref<StageController> _stageController;
  engine::Ref<Wallet> _wallet;
  engine::Ref<WalletBonus> _walletBonus;
  engine::Ref<Ascend::AscendManager> _ascendManager;
  engine::Ref<UpgradeButtonManager> _upgradeButtonManager;
  engine::Ref<AntNest> _antNest;
  engine::Ref<StageTimeAnalyticController> _stageTimeAnalyticController;
  engine::Ref<AscendCompleteFlow> _ascendCompleteFlow;
  engine::Ref<Ascend::AscendGraphController> _ascendGraphController;
  engine::Ref<AscendProgress> _ascendProgress;
  engine::Ref<NextWorldIconSetter> _nextWorldIconSetter;
  engine::Ref<AntsSquad> _antsSquad;
  engine::Ref<BonusGain> _bonusGain;
  engine::Ref<VipAnimatorController> _vipAnimatorController;
  engine::Ref<VipPanel> _vipPanel;
  engine::Ref<SocialRewardController> _socialRewardController;
  engine::Ref<StageSpawner> _stageSpawner;
  engine::Ref<TimeController> _timeController;
  engine::Ref<UpgradeAnalyticsController> _upgradeAnalyticsController;
  engine::Ref<WorldMapButton> _worldMapButton;
};

}  // namespace Pellmoor
