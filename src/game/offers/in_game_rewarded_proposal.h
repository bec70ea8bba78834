#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/time/sequence.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine
namespace RewardedButtonPackage {
class RewardedButton;
}

namespace Pellmoor {

/// An offer of a boost for an advertisement. It shows for a while, by its animator's bool "Displayed", and stays away
/// for the reward period once it is taken. All of its times are game time.
class InGameRewardedProposal final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<InGameRewardedProposal>& type);

  /// Showing it again does not prolong a display that is under way.
  void Disp();
  void Hide();
  bool IsDisplayed() const { return _isDisplayed; }

  /// Hides the offer for RewardDuration. One that never hides by itself then comes back.
  void StartReward();

  bool IsConstantlyProposed() const { return ProposalDuration <= 0; }

  /// How much of the latest display, and of the latest reward period, has passed: at most 1, and 1 for one of no
  /// length.
  float GetCurrentDisplayProgression() const;
  float GetCurrentRewardProgression() const;

  float RewardDuration = 20;
  float ProposalDuration = 10;
  /// An offer with a name never hides by itself.
  std::string awardName;

  engine::Event<> AfterDisp;
  engine::Event<> AfterHide;
  engine::Event<> OnStartReward;
  engine::Event<> OnFinishReward;

  double StartDisplayTime = 0;
  double EndDisplayTime = 0;
  double StartRewardTime = 0;
  double EndRewardTime = 0;

private:
  void OnCreate() override;
  void OnStart() override;
  engine::Routine RewardPeriod();
  bool HidesByItself() const { return awardName.empty() && !IsConstantlyProposed(); }
  void Trace(std::string_view step) const;

  engine::Ref<RewardedButtonPackage::RewardedButton> _rewardedButton;
  engine::Ref<engine::Animator> _animator;
  Tovrin::Sequence _hideAfterProposalDuration = Tovrin::Sequence::Create(this);
  bool _isDisplayed = false;
};

/// Empties the image on its object as the display of the offer above it runs out.
class ProposalDurationFillUpdate final : public engine::Component {
public:
  /// Does nothing on a button that has hidden itself.
  void StartUpdateFill();
  void StopUpdateFill() { StopAllRoutines(); }

private:
  void OnCreate() override;
  engine::Routine UpdateFill();

  engine::Ref<engine::Image> _fillImage;
  engine::Ref<InGameRewardedProposal> _rewardedProposal;
};

}  // namespace Pellmoor
