#pragma once

#include "engine/scene/component.h"

namespace Pellmoor {

class InGameRewardedProposal;
class UpgradeButtonManager;

/// What the rewarded buttons call on success: each operation starts its offer's reward period, announces the reward
/// through the hub, and announces its end when the period is over.
class RewardEventTrigger final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<RewardEventTrigger>& type);

  /// Also ends the first-run guide, whose last step this is.
  void TriggerDoubleMoney();
  void TriggerDoubleSpeed();
  void TriggerAntsSquad();
  void TriggerVip();

private:
  using Announcement = void (*)(InGameRewardedProposal&);

  void Trigger(engine::Ref<InGameRewardedProposal> offer, Announcement start, Announcement finish);

  engine::Ref<InGameRewardedProposal> _doubleMoneyReward;
  engine::Ref<InGameRewardedProposal> _doubleSpeedReward;
  engine::Ref<InGameRewardedProposal> _antsSquadReward;
  engine::Ref<InGameRewardedProposal> _vipReward;
  /// May be empty.
  engine::Ref<UpgradeButtonManager> _upgradeButtonManager;
};

}  // namespace Pellmoor
