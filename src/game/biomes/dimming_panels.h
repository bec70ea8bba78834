#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Pellmoor {

class FillProgressor;

/// A set of panels that dim the screen, of which at most one shows. Each has an animator with the bool "Displayed".
class CanvasBlackAlphaPanelController final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<CanvasBlackAlphaPanelController>& type);

  /// An index that no panel has hides them all.
  void Disp(int id);
  void Hide() { Disp(-1); }

private:
  std::vector<engine::Ref<engine::Animator>> _blackAlphaPanels;
};

/// Hides the dimming panels of its object whenever the biome gauge has filled, or after a delay.
class CanvasBlackAlphaPanelInput final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<CanvasBlackAlphaPanelInput>& type);

  /// In seconds of real time.
  void HideAfter(float timer) { StartRoutine(HideAfterRoutine(timer)); }

private:
  void OnStart() override;
  engine::Routine HideAfterRoutine(float timer);
  void Hide() { Require<CanvasBlackAlphaPanelController>().Hide(); }

  engine::Ref<FillProgressor> _biomeFillProgressor;
};

}  // namespace Pellmoor
