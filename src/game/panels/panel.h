#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace Pellmoor {

/// A panel over the game. Its own animator shows it by the bool "Displayed", and the native advertisement comes and
/// goes with it.
class Panel : public engine::Component {
public:
  bool isShow = false;

protected:
  void TakeAnimator();
  void SetShown(bool shown);

  /// Makes `action` the one thing that the button does, whatever the scene bound to it.
  void Bind(engine::Button& button, std::function<void()> action);

private:
  engine::Ref<engine::Animator> _animator;
};

}  // namespace Pellmoor
