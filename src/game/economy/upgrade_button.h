#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/economy/big_integer.h"
#include "game/economy/upgrade_type.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Pellmoor {

/// Sells the next level of one track: it shows the level and the price, lights up while the wallet can pay, and buys
/// when it is tapped. Its animator has the bool "Available", the triggers "Buy" and "CantBuy" and the state "Clicked".
class UpgradeButton final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<UpgradeButton>& type);

  /// Counted from 0, and shown from 1. Setting it leaves the top-level state.
  int UpgradeLevel() const { return _upgradeLevel; }
  void SetUpgradeLevel(int level);
  const BigInteger& BaseUpgradePrice() const { return _baseUpgradePrice; }
  void SetBaseUpgradePrice(BigInteger price);
  /// What the level costs in the biome on screen.
  BigInteger MultipliedUpgradePrice() const;

  /// Shows that the track has no further level.
  void MaxLevel();
  bool IsLevelMax() const { return _isLevelMax; }

  /// Lights the button or dims it. Without a wallet nothing changes.
  void UpdateState();
  /// False without a wallet.
  bool EnoughMoneyToUpgrade() const;
  /// Whether its first-run guide is due: it can be bought and the guide has not been shown.
  bool IsAvailable() const;
  /// Whether a level may be offered for an advertisement: there is one, and the guide has been shown.
  bool IsAdsAvailable() const;

  /// The tap. Does nothing at the top level or under an advertisement offer, and shakes when it cannot be paid.
  void Upgrade();
  /// The level for a watched advertisement. It costs its price when the wallet holds that, and is free otherwise.
  /// The caller checks for the top level, and calls UpdateState afterwards.
  void AdsUpgrade();

  /// After each purchase.
  engine::Event<> OnUpgrade;
  engine::Event<bool> AfterUpdateState;
  UpgradeType upgradeType = UpgradeType::Speed;
  /// An upgrade-for-an-advertisement offer sits on the button.
  bool isCanAds = false;

private:
  void OnStart() override { UpdateState(); }
  void Purchase();

  engine::Ref<engine::Text> _levelText;
  engine::Ref<engine::Text> _priceText;
  engine::Ref<engine::Animator> _animator;
  int _upgradeLevel = 0;
  BigInteger _baseUpgradePrice;
  bool _isLevelMax = false;
};

}  // namespace Pellmoor
