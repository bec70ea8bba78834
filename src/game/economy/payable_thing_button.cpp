/*
 * Shows a price and keeps two animator flags in step with it and with the wallet. Both a new price
 * and a change of the balance end in UpdateUiState.
 */
#include "game/economy/payable_thing_button.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/ui/text.h"
#include "game/economy/wallet.h"

namespace Pellmoor {

using namespace engine;

void PayableThingButton::Describe(TypeBuilder<PayableThingButton>& type) {
  type.Field("_priceText", &PayableThingButton::_priceText)
      .Field("_haveEnoughMoneyAnimatorBooleanName", &PayableThingButton::_haveEnoughMoneyAnimatorBooleanName)
      .Field("_isFreeAnimatorBooleanName", &PayableThingButton::_isFreeAnimatorBooleanName);
}

void PayableThingButton::OnStart() {
  Wallet::Instance()->AfterMoneyChange.Add(this, &PayableThingButton::UpdateUiState);
  // A tag on a closed map starts late, and has missed every change of the balance until now.
  UpdateUiState();
}

void PayableThingButton::SetPrice(BigInteger price) {
  _price = std::move(price);
  _priceText->SetText(BigIntegerExtensions::ShortString(_price));
  UpdateUiState();
}

// The animator is looked up on first use, because SetPrice may run before OnStart. Until a price
// is set it is 0, which counts as free.
void PayableThingButton::UpdateUiState() {
  if (!_animator) _animator = &Require<Animator>();
  _animator->SetBool(_haveEnoughMoneyAnimatorBooleanName, Wallet::Instance()->HaveEnough(_price));
  _animator->SetBool(_isFreeAnimatorBooleanName, _price <= 0);
}

}  // namespace Pellmoor
