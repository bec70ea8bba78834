/*
 * Shows and hides a rewarded button through an animator bool. A success of the button below and,
 * in the timed container, a countdown both end in Hide, which raises AfterHide. OnStart has to run
 * before Disp or Hide, since it finds the animator they both use.
 */
#include "game/offers/rewarded_button_container.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/ui/image.h"
#include "game/common/displayed.h"
#include "game/offers/count_down.h"
#include "game/offers/in_game_rewarded_proposal.h"
#include "game/offers/rewarded_button.h"

namespace Pellmoor {

using namespace engine;

void StaticRewardedButtonContainer::Describe(TypeBuilder<StaticRewardedButtonContainer>& type) {
  type.Field("AfterHide", &StaticRewardedButtonContainer::AfterHide)
      .Operation("Disp", &StaticRewardedButtonContainer::Disp)
      .Operation("Hide", &StaticRewardedButtonContainer::Hide);
}

void StaticRewardedButtonContainer::OnStart() {
  const Ref button = Owner().FindBelow<RewardedButtonPackage::RewardedButton>();
  _animator = &Require<Animator>();
  button->onSuccess.Add(this, &StaticRewardedButtonContainer::RewardObtained);
  _animator->SetBool(Displayed, false);
}

void StaticRewardedButtonContainer::Disp() { _animator->SetBool(Displayed, true); }

void StaticRewardedButtonContainer::Hide() {
  // Ends a countdown that is still running. Otherwise a reward obtained halfway would be followed
  // by a second Hide, and a second AfterHide, when the time ran out.
  StopAllRoutines();
  _animator->SetBool(Displayed, false);
  // Raised last, so that a listener that calls Disp again is not undone by the lines above.
  AfterHide();
}

void RewardedButtonContainer::Describe(TypeBuilder<RewardedButtonContainer>& type) {
  type.Field("_rewardedProposal", &RewardedButtonContainer::_rewardedProposal)
      .Field("_fillImage", &RewardedButtonContainer::_fillImage);
}

void RewardedButtonContainer::Disp() {
  StaticRewardedButtonContainer::Disp();
  StartRoutine(HideInTime());
}

Routine RewardedButtonContainer::HideInTime() {
  Routine display =
      CountDown(_rewardedProposal->ProposalDuration, [this](float left) { _fillImage->SetFillAmount(left); });
  co_await display;
  Hide();
}

}  // namespace Pellmoor
