#pragma once

#include "engine/ui/button.h"

namespace Tovrin::Tools::UI {

/// Makes the button on its object take one tap only, until something else makes it interactable again.
class RewardedButtonLock final : public engine::Component {
private:
  void OnCreate() override {
    _button = &Require<engine::Button>();
    _button->onClick.Add(this, [this] { _button->SetInteractable(false); });
  }

  engine::Ref<engine::Button> _button;
};

}  // namespace Tovrin::Tools::UI
