#pragma once

#include "engine/scene/component.h"
#include "game/economy/big_integer.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Pellmoor {

/// A price tag that tells the animator on its object whether the player can pay, and whether the thing is free.
class PayableThingButton final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<PayableThingButton>& type);

  const BigInteger& Price() const { return _price; }
  void SetPrice(BigInteger price);
  void UpdateUiState();

private:
  void OnStart() override;

  engine::Ref<engine::Text> _priceText;
  std::string _haveEnoughMoneyAnimatorBooleanName = "Available";
  std::string _isFreeAnimatorBooleanName = "IsFree";
  BigInteger _price;
  engine::Ref<engine::Animator> _animator;
};

}  // namespace Pellmoor
