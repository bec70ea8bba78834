/*
 * Puts one common value on the social reward buttons and drives the entry button of their panel.
 * UpdatePotentialGain computes the value and hands it to each button, which may pay a waiting
 * reward at once. The entry button polls once a second whether a reward is still unpaid, and
 * switches its animator accordingly.
 */
#include "game/offers/social/social_reward_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/scene/scenes.h"
#include "game/biomes/ascend.h"
#include "game/biomes/ascend_manager.h"
#include "game/economy/idle_ascend_data.h"
#include "game/economy/upgrade_buttons_utils.h"
#include "game/offers/social/social_reward_button.h"

namespace Pellmoor {

using namespace engine;

namespace {

constexpr AnimatorName SocialButtonEnabled{"SocialButtonEnabled"};

}  // namespace

void SocialRewardController::Describe(TypeBuilder<SocialRewardController>& type) {
  type.Field("_UpgradeButtonsUtils", &SocialRewardController::_upgradeButtonsUtils)
      .Field("_ascendManager", &SocialRewardController::_ascendManager)
      .Field("_socialRewardButtons", &SocialRewardController::_socialRewardButtons)
      .Operation("UpdatePotentialGain", &SocialRewardController::UpdatePotentialGain);
}

void SocialRewardController::UpdatePotentialGain() {
  const int id = _ascendManager->LastAscendUnlockId();
  // Price and multiplier are taken for the same biome id, so both have to change together.
  const BigInteger potentialGain = _upgradeButtonsUtils->GetHighestPriceWithoutStrength(id) *
                                   Balancing::IdleAscendData::GetCurrentPriceMultiplierFromAscendId(id);
  for (const auto& button : _socialRewardButtons) button->SetRewardValue(potentialGain);
}

bool SocialRewardController::HaveRewardsRemaining() const {
  // With no buttons in the list this is false, and the entry button is then switched off at its
  // first check.
  return std::any_of(_socialRewardButtons.begin(), _socialRewardButtons.end(),
                     [](const auto& button) { return !button->RewardGiven(); });
}

void SocialPanelButton::Describe(TypeBuilder<SocialPanelButton>& type) {
  type.Operation("SocialPanelButtonStart", &SocialPanelButton::SocialPanelButtonStart);
}

Routine SocialPanelButton::ShowWhileRewardsRemain() {
  const Ref biomes = Scenes::Find<Ascend::AscendManager>();
  const Ref rewards = Scenes::Find<SocialRewardController>();
  const Ref animator = &Require<Animator>();

  co_await RealSeconds(1);
  while (rewards->HaveRewardsRemaining()) {
    // Either is enough: stage 0 with a payable id of 1 shows the button, while 0 and 0 leaves it
    // as it is.
    const bool hasClearedAStage = biomes->CurrentAscend().StageId() > 0 || biomes->LastAscendPayableId() > 0;
    if (hasClearedAStage) animator->SetBool(SocialButtonEnabled, true);
    co_await RealSeconds(1);
  }
  // The routine ends here, so only another SocialPanelButtonStart could bring the button back.
  animator->SetBool(SocialButtonEnabled, false);
}

}  // namespace Pellmoor
