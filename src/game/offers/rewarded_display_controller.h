#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pellmoor {

class InGameRewardedProposal;

/// The rotation of the offers. It shows the static offer two seconds into the scene, and a random other one each time
/// that an offer has been hidden for `_timeBetweenReward`. An offer sits out while its reward runs.
class RewardedDisplayController final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<RewardedDisplayController>& type);

  /// One step. With no offer to show, or no advertisement ready, it schedules another.
  void DisplayRandomReward();

  void OnStartReward(InGameRewardedProposal& offer);
  void OnFinishReward(InGameRewardedProposal& offer);

private:
  void OnStart() override;
  void ScheduleStep();
  bool IsStatic(const InGameRewardedProposal& offer) const;

  float _timeBetweenReward = 20;
  engine::Ref<InGameRewardedProposal> _staticRewardedButtonContainer;
  std::vector<engine::Ref<InGameRewardedProposal>> _rewardedProposals;
  std::vector<engine::Ref<InGameRewardedProposal>> _rewardedProposalsAvailable;
};

}  // namespace Pellmoor
