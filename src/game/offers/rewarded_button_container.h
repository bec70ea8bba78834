#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace Pellmoor {

class InGameRewardedProposal;

/// Shows the rewarded button below it, by its animator's bool "Displayed", until the reward has been obtained.
class StaticRewardedButtonContainer : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<StaticRewardedButtonContainer>& type);

  virtual void Disp();
  void Hide();
  void RewardObtained() { Hide(); }

  engine::Event<> AfterHide;

private:
  void OnStart() override;

  engine::Ref<engine::Animator> _animator;
};

/// A container that also hides once an offer's ProposalDuration has run down on its gauge.
class RewardedButtonContainer final : public StaticRewardedButtonContainer {
public:
  static void Describe(engine::TypeBuilder<RewardedButtonContainer>& type);

  void Disp() override;

private:
  engine::Routine HideInTime();

  engine::Ref<InGameRewardedProposal> _rewardedProposal;
  engine::Ref<engine::Image> _fillImage;
};

}  // namespace Pellmoor
