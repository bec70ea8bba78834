#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace Pellmoor {

/// Four shortcuts for testers. It takes over its buttons, dropping whatever else listens to them. Those that act on the
/// game do nothing before it has loaded.
class GMPanel final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<GMPanel>& type);

private:
  void OnCreate() override;

  /// Adds the whole number in the input field; anything else counts as 0.
  void AddMoney();
  /// Saves the first six biomes, or as many as there are, as unlocked. It shows at the next start.
  void UnlockBiomes();
  void FinishStage();
  /// Empties the save. The game runs on, but nothing more is saved, so that the next start is a first one.
  void ClearSave();

  engine::Ref<engine::Button> _moneyButton;
  engine::Ref<engine::Button> _unlockButton;
  engine::Ref<engine::InputField> _input;
  engine::Ref<engine::Button> _unlockNextButton;
  engine::Ref<engine::Button> _clearButton;
};

}  // namespace Pellmoor
