#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/common/freeze.h"

namespace engine {
class Button;
}

namespace Pellmoor {

/// Puts an interstitial of the mediation layer, when there is one, between the two halves of what a button does.
class InterstitialButton final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<InterstitialButton>& type);

  /// The press. Another within a second of game time is ignored.
  void ShowInterstitial();

  /// The win panel has closed: swaps its native advertisement for the channel's full-screen one.
  void HideAds();

  engine::Event<> OnClick;
  /// Raised whether or not there was an interstitial, and however it went.
  engine::Event<> AfterInter;

private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Finish();

  std::string _location;
  engine::Ref<engine::Button> _button;
  Freeze _freeze;
  /// The lock after a press is on.
  bool _clicked = false;
};

}  // namespace Pellmoor
