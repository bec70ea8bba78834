#pragma once

#include "game/common/instance.h"
#include "game/panels/panel.h"

namespace Pellmoor {

/// The settings: the two sound switches and the privacy page. The game goes on behind it.
class SettingPanle final : public Panel, public LookedUp<SettingPanle> {
public:
  static void Describe(engine::TypeBuilder<SettingPanle>& type);

  void ShowPanle();

private:
  void OnCreate() override;
  void ToggleMusic();
  void ToggleEffects();
  void ShowOffMarks();

  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _privacyButton;
  /// The first child of each is its off mark.
  engine::Ref<engine::Button> _musicButton;
  engine::Ref<engine::Button> _effectsButton;
  engine::Ref<engine::SceneObject> _mailObject;
};

}  // namespace Pellmoor
