#pragma once

#include "game/common/instance.h"
#include "game/panels/panel.h"

namespace Pellmoor {

/// Answers the back key by asking whether to leave, unless the channel has a dialog of its own for that.
class ExitsPanel final : public Panel, public LookedUp<ExitsPanel> {
public:
  static void Describe(engine::TypeBuilder<ExitsPanel>& type);

  void OnStayClick() { SetShown(false); }
  void OnExitClick();

private:
  void OnCreate() override;
  void OnFrame() override;

  engine::Ref<engine::Button> _stayButton;
  engine::Ref<engine::Button> _exitButton;
};

}  // namespace Pellmoor
