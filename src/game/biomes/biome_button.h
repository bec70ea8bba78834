#pragma once

#include "game/biomes/ascend.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Pellmoor {
class PayableThingButton;
}

namespace Pellmoor::Ascend {

/// One biome on the world map. The animator on its object has a bool for each AccessibilityState, the bool
/// "Selected", the trigger "Click" and the state "Locked"; a Button and a PayableThingButton are on it or below it.
class BiomeButton final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<BiomeButton>& type);

  /// From now on it follows the biome's state.
  void Init(std::shared_ptr<Ascend> ascend);
  int GetAscendId() const { return _ascend->Id; }

  void Click();
  /// Both do nothing unless the biome is unlocked.
  void Select();
  void Unselect();
  void UpdateAccessibilityState();
  /// Goes back to the locked look, from where the animator opens the lock if the biome is for sale.
  void ReplayUnlock();

  void SetIcon(std::shared_ptr<engine::Sprite> icon);
  void SetIncome(bool active);
  void SetTextAmount(std::string_view text);

  engine::Event<> OnClick;

private:
  void ShowPriceIfForSale();

  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::SceneObject> _incomeSceneObject;
  engine::Ref<engine::Text> _textAmount;
  std::shared_ptr<Ascend> _ascend;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<PayableThingButton> _payableThingButton;
};

}  // namespace Pellmoor::Ascend
