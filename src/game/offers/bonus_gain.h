#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/economy/big_integer.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Pellmoor {

namespace Ascend {
class AscendManager;
}
class UpgradeButtonsUtils;

/// The VIP ant's gift: the price of one upgrade in the biome on screen, or of three for an advertisement. What is paid
/// is what UpdatePotentialGain last worked out, and nothing before that.
class BonusGain final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<BonusGain>& type);

  /// From now on the VIP reward pays the triple amount.
  void BonusGainStart();

  void UpdatePotentialGain();
  void DisplayPotentialGain();

  void WinGain() { Pay(_normalPotentialGain); }
  void WinMultiGain() { Pay(_x3PotentialGain); }
  /// After so many seconds of game time.
  void WinGainAfterDelay(float delay);
  void WinMultiGainAfterDelay(float delay);

private:
  void Pay(const BigInteger& amount);

  engine::Ref<UpgradeButtonsUtils> _upgradeButtonsUtils;
  engine::Ref<Ascend::AscendManager> _ascendManager;
  engine::Ref<engine::Text> _normalGainText;
  std::vector<engine::Ref<engine::Text>> _x3GainTexts;
  engine::Ref<engine::Animator> _dollarFxAnimator;
  engine::Ref<engine::Text> _text;
  BigInteger _normalPotentialGain;
  BigInteger _x3PotentialGain;
};

}  // namespace Pellmoor
