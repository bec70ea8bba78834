#pragma once

#include <optional>
#include <string>

#include "game/economy/big_integer.h"
#include "game/offers/social/external_link_controller.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Pellmoor {

/// Opens one of the studio's pages, and pays a reward when the player comes back: once for each installation, also
/// when the game was closed in between.
class SocialRewardButton final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<SocialRewardButton>& type);

  /// Loads its two flags, and soon pays a reward that an earlier run still owes.
  void Init();
  void OpenLink();

  /// Does nothing when it has been paid. Before the value is known, the payment waits for it.
  void GiveReward();
  void SetRewardValue(const BigInteger& rewardValue);

  bool LinkOpened() const { return _linkOpened; }
  bool RewardGiven() const { return _rewardGiven; }

private:
  void OnFocus(bool hasFocus) override;
  void Load();
  bool IsOwed() const { return _linkOpened && !_rewardGiven; }
  std::string LinkKey() const { return std::string(NameOf(_socialNetwork)) + "_linkOpened"; }
  std::string RewardKey() const { return std::string(NameOf(_socialNetwork)) + "_rewardGiven"; }

  engine::Ref<ExternalLinkController> _externalLinkController;
  ItemSocialNetwork _socialNetwork = ItemSocialNetwork::Tovrin;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Text> _priceText;
  std::optional<BigInteger> _rewardValue;
  bool _linkOpened = false;
  bool _rewardGiven = false;
  bool _waitsForValue = false;
};

}  // namespace Pellmoor
