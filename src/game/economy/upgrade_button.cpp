/*
 * Runs a button that sells one upgrade: it shows level and price, tells the animator whether a
 * purchase is possible, and carries the purchase out. The button holds the base price, and the
 * multiplier of the present biome is applied whenever a price is shown, checked or paid. Upgrade
 * checks the conditions and then calls Purchase, which AdsUpgrade calls directly.
 */
#include "game/economy/upgrade_button.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/ui/text.h"
#include "framework/device/feedback_haptic_handler.h"
#include "game/economy/guide_flags.h"
#include "game/economy/idle_ascend_data.h"
#include "game/economy/time_controller.h"
#include "game/economy/wallet.h"

namespace Pellmoor {

using namespace engine;
using namespace Tovrin::Ruvo::FeedbackHaptic;

namespace {

constexpr AnimatorName Available{"Available"};
constexpr AnimatorName CantBuy{"CantBuy"};
constexpr AnimatorName Buy{"Buy"};
constexpr AnimatorName Clicked{"Clicked"};

}  // namespace

void UpgradeButton::Describe(TypeBuilder<UpgradeButton>& type) {
  type.Field("_levelText", &UpgradeButton::_levelText)
      .Field("_priceText", &UpgradeButton::_priceText)
      .Field("_animator", &UpgradeButton::_animator)
      .Custom("upgradeType",
              [](UpgradeButton& button, const Data& number) {
                // The number is cast to the enum unchanged, so these bounds have to match the
                // values of UpgradeType.
                button.upgradeType = static_cast<UpgradeType>(ReadWholeNumber(number, 1, UpgradeTypes.size()));
              })
      .Operation("Upgrade", &UpgradeButton::Upgrade);
}

// Levels count from 0 but show from 1. This also clears the top-level mark, so MaxLevel has to be
// called after it.
void UpgradeButton::SetUpgradeLevel(int level) {
  _upgradeLevel = level;
  _levelText->SetText("等级 " + std::to_string(level + 1));
  _isLevelMax = false;
}

// A base price of 250 in biome 2 is multiplied by 100 and shows as "25.0k". The text is not
// renewed when the biome changes, only by another call.
void UpgradeButton::SetBaseUpgradePrice(BigInteger price) {
  _baseUpgradePrice = std::move(price);
  _priceText->SetText(BigIntegerExtensions::ShortString(MultipliedUpgradePrice()));
}

BigInteger UpgradeButton::MultipliedUpgradePrice() const {
  return _baseUpgradePrice * Balancing::IdleAscendData::CurrentPriceMultiplier();
}

void UpgradeButton::MaxLevel() {
  _isLevelMax = true;
  _priceText->SetText("MAX");
  _levelText->SetText("Lvl.MAX");
}

void UpgradeButton::UpdateState() {
  if (!Wallet::Instance()) return;
  // isCanAds makes the button available even at the top level or without the money.
  const bool available = (!_isLevelMax && EnoughMoneyToUpgrade()) || isCanAds;
  _animator->SetBool(Available, available);
  AfterUpdateState(available);
}

bool UpgradeButton::EnoughMoneyToUpgrade() const {
  const Ref<Wallet> wallet = Wallet::Instance();
  return wallet && wallet->HaveEnough(MultipliedUpgradePrice());
}

// True only until the guide for this upgrade type has been shown; from then on IsAdsAvailable can
// hold, whatever the balance.
bool UpgradeButton::IsAvailable() const {
  return !_isLevelMax && !GuideFlags::WasShown(GuideFlags::Upgrade(upgradeType)) && EnoughMoneyToUpgrade();
}

bool UpgradeButton::IsAdsAvailable() const {
  return !_isLevelMax && GuideFlags::WasShown(GuideFlags::Upgrade(upgradeType));
}

// While isCanAds is set a press does nothing here. Otherwise the state is renewed even after a
// refusal.
void UpgradeButton::Upgrade() {
  if (_isLevelMax || isCanAds) return;
  if (EnoughMoneyToUpgrade()) {
    Purchase();
  } else {
    _animator->SetTrigger(CantBuy);
  }
  UpdateState();
}

void UpgradeButton::AdsUpgrade() { Purchase(); }

void UpgradeButton::Purchase() {
  _animator->SetTrigger(Buy);
  _animator->Play(Clicked);
  // Paid before OnUpgrade, so that a new base price set there cannot change what this purchase
  // costs.
  Wallet::Instance()->RemoveMoney(MultipliedUpgradePrice());
  OnUpgrade();
  FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactMedium);
  // Until it has started, the time controller has no colonies; it reads the levels then.
  const Ref<TimeController> time = TimeController::Instance();
  // Comes after OnUpgrade, so that the income is worked out from the levels it leaves. With an
  // empty list the update would throw.
  if (time && time->GetAscendCount() > 0) time->UpdateCurrentAscendGainPerSeconds();
}

}  // namespace Pellmoor
