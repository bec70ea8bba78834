/*
 * Runs an offer through its display and its reward period. Disp and Hide set the animator and the
 * state, then raise AfterDisp and AfterHide, by which ProposalDurationFillUpdate starts and stops
 * the emptying of its image. StartReward starts the period's routine and hides the offer. Progress
 * is not counted up but worked out on request from the stored start and end times.
 */
#include "game/offers/in_game_rewarded_proposal.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/common/displayed.h"
#include "game/offers/rewarded_button.h"

namespace Pellmoor {

using namespace engine;

namespace {

// From 10 to 20, the time 14 gives 0.4, and 25 is capped at 1. A span without length gives 1
// before any division.
float ProgressionOf(double start, double end) {
  return end > start ? static_cast<float>(glm::min((Time::Now() - start) / (end - start), 1.0)) : 1;
}

}  // namespace

void InGameRewardedProposal::Describe(TypeBuilder<InGameRewardedProposal>& type) {
  using Self = InGameRewardedProposal;
  type.Field("RewardDuration", &Self::RewardDuration)
      .Field("ProposalDuration", &Self::ProposalDuration)
      .Field("awardName", &Self::awardName)
      .Field("rewardedButton", &Self::_rewardedButton)
      .Field("AfterDisp", &Self::AfterDisp)
      .Field("AfterHide", &Self::AfterHide)
      .Field("OnStartReward", &Self::OnStartReward)
      .Field("OnFinishReward", &Self::OnFinishReward)
      .Operation("Disp", &Self::Disp)
      .Operation("Hide", &Self::Hide)
      .Operation("StartReward", &Self::StartReward);
}

void InGameRewardedProposal::OnCreate() { _animator = &Require<Animator>(); }

void InGameRewardedProposal::OnStart() {
  // The steps are added once here, and Disp only runs the finished sequence; adding them there
  // would pile them up.
  _hideAfterProposalDuration.AddDelay(ProposalDuration).AddAction([this] { Hide(); });
}

void InGameRewardedProposal::Disp() {
  if (_rewardedButton) _rewardedButton->UpdateButtonState();
  Trace("Disp");
  _animator->SetBool(Displayed, true);
  // An offer with a name, or with a ProposalDuration of 0 or less, gets no timer and stays until
  // something calls Hide or StartReward.
  if (HidesByItself()) _hideAfterProposalDuration.Run();

  StartDisplayTime = Time::Now();
  EndDisplayTime = StartDisplayTime + ProposalDuration;
  Log::Info(fmt::format("{} is displayed from {:.2f} to {:.2f}", Owner().Name(), StartDisplayTime, EndDisplayTime));
  _isDisplayed = true;
  // Raised last, because the listeners work from the times and the state set above.
  AfterDisp();
}

void InGameRewardedProposal::Hide() {
  Trace("Hide");
  // After an early Hide, a timer left running would cut the next display short.
  _hideAfterProposalDuration.StopNow();
  _animator->SetBool(Displayed, false);
  _isDisplayed = false;
  AfterHide();
}

void InGameRewardedProposal::StartReward() {
  StartRewardTime = Time::Now();
  // Hide stops the display's timer but not this component's routines, so the period runs on while
  // the offer is away.
  StartRoutine(RewardPeriod());
  Hide();
}

Routine InGameRewardedProposal::RewardPeriod() {
  OnStartReward();
  EndRewardTime = Time::Now() + RewardDuration;
  co_await Seconds(RewardDuration);
  OnFinishReward();
  if (!HidesByItself()) Disp();
}

float InGameRewardedProposal::GetCurrentDisplayProgression() const {
  return ProgressionOf(StartDisplayTime, EndDisplayTime);
}

float InGameRewardedProposal::GetCurrentRewardProgression() const {
  return ProgressionOf(StartRewardTime, EndRewardTime);
}

void InGameRewardedProposal::Trace(std::string_view step) const {
  Log::Info(fmt::format("{} {}, displayed: {}", step, Owner().Name(), _isDisplayed));
}

// Needs an Image on its own object and an offer somewhere above it, whose events it uses at once.
void ProposalDurationFillUpdate::OnCreate() {
  _fillImage = &Require<Image>();
  _rewardedProposal = Owner().FindAbove<InGameRewardedProposal>();
  _rewardedProposal->AfterDisp.Add(this, &ProposalDurationFillUpdate::StartUpdateFill);
  _rewardedProposal->AfterHide.Add(this, &ProposalDurationFillUpdate::StopUpdateFill);
}

void ProposalDurationFillUpdate::StartUpdateFill() {
  if (IsLive()) StartRoutine(UpdateFill());
}

// The share is worked out from the offer's times in each frame, so uneven frames add no error. In
// a display of 10 seconds, the image gets 0.6 after 4 seconds and 0 in the last pass. An offer
// without a duration has progress 1, so its image is emptied in the first pass.
Routine ProposalDurationFillUpdate::UpdateFill() {
  for (float left = 1; left > 0;) {
    left = 1 - _rewardedProposal->GetCurrentDisplayProgression();
    _fillImage->SetFillAmount(left);
    co_await NextFrame();
  }
}

}  // namespace Pellmoor
