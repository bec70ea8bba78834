/*
 * Pays a bonus and announces it. WalletBonus::Win adds the money to the wallet and then has
 * MoneyBonusFxController show the amount and play the sound. The coin particles are separate: they
 * start when TriggParticleDollar is called.
 */
#include "game/economy/wallet_bonus.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/text.h"
#include "game/panels/sound_manager.h"

namespace Pellmoor {

using namespace engine;

void ShowGain(Animator& effect, Text& label, const BigInteger& amount) {
  // The text is set before the trigger, so the animation starts with the new amount.
  label.SetText("+" + BigIntegerExtensions::ShortString(amount));
  effect.SetTrigger("Gain");
}

void MoneyBonusFxController::Describe(TypeBuilder<MoneyBonusFxController>& type) {
  type.Field("_dollarFxAnimator", &MoneyBonusFxController::_dollarFxAnimator)
      .Field("_gainAmount", &MoneyBonusFxController::_gainAmount);
}

void MoneyBonusFxController::Win(const BigInteger& bonusValue) {
  ShowGain(*_dollarFxAnimator, *_gainAmount, bonusValue);
  SoundManager::Instance()->play_effect(AudioType::GETCOIN);
}

void ParticleSystemAnimEvent::Describe(TypeBuilder<ParticleSystemAnimEvent>& type) {
  type.Field("_dollarsFx", &ParticleSystemAnimEvent::_dollarsFx)
      .Operation("TriggParticleDollar", &ParticleSystemAnimEvent::TriggParticleDollar);
}

void ParticleSystemAnimEvent::TriggParticleDollar() { _dollarsFx->Play(); }

void WalletBonus::Describe(TypeBuilder<WalletBonus>& type) { type.Field("_moneyFx", &WalletBonus::_moneyFx); }

void WalletBonus::InstantiateSingleton() { RegisterFirst(this, "Instance of WalletBonus already exist !"); }

void WalletBonus::Win(const BigInteger& bonusValue) {
  // The wallet applies its multiplier and the effect does not: a bonus of 100 at multiplier 2 adds
  // 200 and shows "+100".
  _wallet->AddMoney(bonusValue);
  _moneyFx->Win(bonusValue);
}

}  // namespace Pellmoor
