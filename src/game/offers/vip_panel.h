#pragma once

#include "game/common/freeze.h"
#include "game/common/instance.h"
#include "game/panels/panel.h"

namespace RewardedButtonPackage {
class RewardedButton;
}

namespace Pellmoor {

/// Lets the player choose between the VIP ant's two amounts, while the game stands still.
class VipPanel : public Panel, public LookedUp<VipPanel> {
public:
  static void Describe(engine::TypeBuilder<VipPanel>& type);

  void VipPanelStart() { TakeAnimator(); }

  void Disp();
  void Hide();
  /// Opens an advertisement that pays nothing.
  void ShowAds();

private:
  engine::Ref<RewardedButtonPackage::RewardedButton> _vipBtn;
  Freeze _freeze{0.1f};
};

/// The welcome-back panel is built like the VIP panel; the time controller shows and hides it.
class WelcomebackPanel final : public VipPanel {};

}  // namespace Pellmoor
