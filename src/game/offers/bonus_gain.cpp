/*
 * Works out a gift of coins from an upgrade price and pays it into the wallet. UpdatePotentialGain
 * stores a single and a triple amount, and the display and both payments only read these two
 * fields, so it has to run before them. A VIP reward on the hub sets off the triple payment after
 * a delay, while the single one is registered as an operation.
 */
#include "game/offers/bonus_gain.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/ui/text.h"
#include "framework/time/sequence.h"
#include "game/biomes/ascend_manager.h"
#include "game/economy/idle_ascend_data.h"
#include "game/economy/upgrade_buttons_utils.h"
#include "game/economy/wallet_bonus.h"
#include "game/offers/reward_event.h"

namespace Pellmoor {

using BigIntegerExtensions::ShortString;

namespace {

/// Long enough for the panel to be gone when the coins fly.
constexpr float RewardDelay = 0.9f;

}  // namespace

void BonusGain::Describe(engine::TypeBuilder<BonusGain>& type) {
  type.Field("_UpgradeButtonsUtils", &BonusGain::_upgradeButtonsUtils)
      .Field("_ascendManager", &BonusGain::_ascendManager)
      .Field("_normalGainText", &BonusGain::_normalGainText)
      .Field("_x3GainTexts", &BonusGain::_x3GainTexts)
      .Field("_dollarFxAnimator", &BonusGain::_dollarFxAnimator)
      .Field("_text", &BonusGain::_text)
      .Operation("WinGain", &BonusGain::WinGain)
      .Operation("WinGainAfterDelay", &BonusGain::WinGainAfterDelay);
}

void BonusGain::BonusGainStart() {
  RewardEvent::Hub().OnVipReward.Add(this, [this](auto&) { WinMultiGainAfterDelay(RewardDelay); });
}

// With a price of 200 and an income multiplier of 2, the stored amounts are 400 and 1200.
void BonusGain::UpdatePotentialGain() {
  const BigInteger price = _upgradeButtonsUtils->GetHighestPriceWithoutStrength(_ascendManager->CurrentAscendId());
  _normalPotentialGain = price * Balancing::IdleAscendData::CurrentIncomeMultiplier();
  _x3PotentialGain = _normalPotentialGain * 3;
}

void BonusGain::DisplayPotentialGain() {
  _normalGainText->SetText(ShortString(_normalPotentialGain));
  for (const auto& text : _x3GainTexts) text->SetText(ShortString(_x3PotentialGain));
}

// The amount is looked up when the delay is over, not now, so an UpdatePotentialGain in between
// changes what is paid.
void BonusGain::WinGainAfterDelay(float delay) {
  Tovrin::Sequence::Run(this, std::bind_front(&BonusGain::WinGain, this), delay);
}

void BonusGain::WinMultiGainAfterDelay(float delay) {
  Tovrin::Sequence::Run(this, std::bind_front(&BonusGain::WinMultiGain, this), delay);
}

void BonusGain::Pay(const BigInteger& amount) {
  Wallet::Instance()->AddMoney(amount);
  ShowGain(*_dollarFxAnimator, *_text, amount);
}

}  // namespace Pellmoor
