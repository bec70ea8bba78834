#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/common/instance.h"
#include "game/economy/big_integer.h"

namespace engine {
class Text;
}

namespace Pellmoor {

class UpgradeButton;

/// All of the player's money, shared by every biome. Each change is saved, shown in every money text and passed on to
/// the upgrade buttons.
class Wallet final : public engine::Component, public Registered<Wallet> {
public:
  static void Describe(engine::TypeBuilder<Wallet>& type);

  /// A second wallet is refused with a warning.
  void InstantiateSingleton();
  /// Loads the balance; the very first run starts with 320. Until then nothing is saved.
  void Init();

  const BigInteger& Money() const { return _money; }
  bool HaveEnough(const BigInteger& value) const { return _money >= value; }

  /// Adds the value times the multiplier.
  void AddMoney(const BigInteger& value);
  /// Does nothing unless the balance covers the value.
  void RemoveMoney(const BigInteger& value);
  void SetMoney(BigInteger value);
  /// Anything below 1 means 1.
  void SetMultiplier(int value);

  void UpdateUi();
  void SaveCache();
  /// Doubles the balance and adds ten million.
  void DebugAddMoney();

  engine::Event<> AfterMoneyChange;

private:
  void OnFocus(bool hasFocus) override;
  void OnQuit() override { SaveCache(); }

  BigInteger _money;
  std::vector<engine::Ref<engine::Text>> _moneyTextsUi;
  std::vector<engine::Ref<UpgradeButton>> _upgradeButtons;
  int _multiplier = 1;
  bool _isLoaded = false;
};

}  // namespace Pellmoor
