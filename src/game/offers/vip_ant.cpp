/*
 * A button operation and a tap on the ant's body lead to the same result: both go through
 * PresentGift, which brings the gain up to date and opens the panel. A third component passes the
 * events of an offer on to an animator.
 */
#include "game/offers/vip_ant.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/ui/tap_volume.h"
#include "game/biomes/ascend_map.h"
#include "game/offers/bonus_gain.h"
#include "game/offers/in_game_rewarded_proposal.h"
#include "game/offers/vip_panel.h"

namespace Pellmoor {

using namespace engine;

namespace {

constexpr AnimatorName RewardedSaw{"RewardedSaw"};

void PresentGift(BonusGain& gift, VipPanel& panel) {
  // The panel opens last, so it comes up with the new amounts already in place.
  gift.UpdatePotentialGain();
  gift.DisplayPotentialGain();
  panel.Disp();
}

}  // namespace

void AntVIPReward::Describe(TypeBuilder<AntVIPReward>& type) {
  type.Field("_bonusGain", &AntVIPReward::_bonusGain)
      .Field("_vipPanel", &AntVIPReward::_vipPanel)
      .Operation("AntVipClick", &AntVIPReward::AntVipClick);
}

void AntVIPReward::AntVipClick() { PresentGift(*_bonusGain, *_vipPanel); }

void VipClick::Describe(TypeBuilder<VipClick>& type) {
  type.Field("BonusGainMoneyScript", &VipClick::_bonusGainMoneyScript).Field("_vipPanel", &VipClick::_vipPanel);
}

void VipClick::OnCreate() { Require<TapVolume>().onTap.Add(this, &VipClick::OnTap); }

void VipClick::OnTap() {
  if (!AscendMap::CoversTheGame()) PresentGift(*_bonusGainMoneyScript, *_vipPanel);
}

void VipAnimatorController::VipAnimatorControllerStart() {
  // The offer must be found above this object; its two events drive the bool, false after each
  // display and true once the reward starts.
  const Ref offer = Owner().FindAbove<InGameRewardedProposal>();
  const Ref animator = &Require<Animator>();
  offer->AfterDisp.Add(this, [animator] { animator->SetBool(RewardedSaw, false); });
  offer->OnStartReward.Add(this, [animator] { animator->SetBool(RewardedSaw, true); });
}

}  // namespace Pellmoor
