#pragma once

#include "game/economy/wallet.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Pellmoor {

/// Writes "+" and the amount, and sets off the animator's "Gain": how every lump sum is announced.
void ShowGain(engine::Animator& effect, engine::Text& label, const BigInteger& amount);

/// The effect and the sound of a bonus.
class MoneyBonusFxController final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<MoneyBonusFxController>& type);

  void Win(const BigInteger& bonusValue);

private:
  engine::Ref<engine::Animator> _dollarFxAnimator;
  engine::Ref<engine::Text> _gainAmount;
};

/// Lets the bonus effect's animation release its coins.
class ParticleSystemAnimEvent final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<ParticleSystemAnimEvent>& type);

  void TriggParticleDollar();

private:
  engine::Ref<engine::ParticleSystem> _dollarsFx;
};

/// Pays one-off bonuses into the wallet, with their effect.
class WalletBonus final : public engine::Component, public Registered<WalletBonus> {
public:
  static void Describe(engine::TypeBuilder<WalletBonus>& type);

  /// A second one is refused with a warning.
  void InstantiateSingleton();
  void Init() { _wallet = Wallet::Instance(); }

  /// The effect shows the bonus before the wallet's multiplier. Throws before Init.
  void Win(const BigInteger& bonusValue);

private:
  engine::Ref<MoneyBonusFxController> _moneyFx;
  engine::Ref<Wallet> _wallet;
};

}  // namespace Pellmoor
