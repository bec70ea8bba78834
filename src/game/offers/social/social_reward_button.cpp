/*
 * Keeps two saved flags for each network, link opened and reward given, and pays when the first is
 * set without the second. Init covers a debt from an earlier run and OnFocus the return from the
 * browser; both end in GiveReward. If the value is not known by then, SetRewardValue completes the
 * payment.
 */
#include "game/offers/social/social_reward_button.h"

#include "data/save/data_save.h"
#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/ui/text.h"
#include "framework/time/sequence.h"
#include "game/economy/wallet_bonus.h"

namespace Pellmoor {

using namespace engine;
using Tovrin::DataSave;

namespace {

constexpr AnimatorName LinkOpenAnimatorBool{"LinkOpened"};
constexpr float OwedRewardDelay = 0.3f;

}  // namespace

void SocialRewardButton::Describe(TypeBuilder<SocialRewardButton>& type) {
  type.Field("_externalLinkController", &SocialRewardButton::_externalLinkController)
      .Field("_socialNetwork", &SocialRewardButton::_socialNetwork)
      .Field("_animator", &SocialRewardButton::_animator)
      .Field("_priceText", &SocialRewardButton::_priceText)
      .Operation("Init", &SocialRewardButton::Init)
      .Operation("OpenLink", &SocialRewardButton::OpenLink);
}

void SocialRewardButton::Init() {
  Load();
  // The player may return to the game within this delay and be paid by OnFocus; GiveReward then
  // finds the flag set and does nothing.
  if (IsOwed()) Tovrin::Sequence::Run(this, std::bind_front(&SocialRewardButton::GiveReward, this), OwedRewardDelay);
}

void SocialRewardButton::Load() {
  // For Facebook the keys are "Facebook_linkOpened" and "Facebook_rewardGiven", so two buttons of
  // one network would share their state. A missing key reads as false.
  _linkOpened = DataSave::GetOrDefault(LinkKey(), false);
  _rewardGiven = DataSave::GetOrDefault(RewardKey(), false);
  _animator->SetBool(LinkOpenAnimatorBool, _linkOpened);
}

void SocialRewardButton::OpenLink() {
  _externalLinkController->OpenTovrinLink(_socialNetwork);
  _linkOpened = true;
  Log::Info(LinkKey() + "True");
  _animator->SetBool(LinkOpenAnimatorBool, true);
  DataSave::Set(LinkKey(), true);
}

void SocialRewardButton::OnFocus(bool hasFocus) {
  if (!hasFocus || _rewardGiven) return;
  Load();
  if (!IsOwed()) return;
  Log::Info("give reward ");
  GiveReward();
}

void SocialRewardButton::GiveReward() {
  if (_rewardGiven) return;
  // Cleared again once a value is there, so that later changes of the value only update the text.
  _waitsForValue = !_rewardValue;
  if (!_rewardValue) return;
  WalletBonus::Instance()->Win(*_rewardValue);
  _rewardGiven = DataSave::Set(RewardKey(), true);
}

void SocialRewardButton::SetRewardValue(const BigInteger& rewardValue) {
  _rewardValue = rewardValue;
  _priceText->SetText("+" + BigIntegerExtensions::ShortString(rewardValue));
  if (_waitsForValue) GiveReward();
}

}  // namespace Pellmoor
