/*
 * Disp and Hide are a pair around a frozen game: the first freezes it and shows the panel, the
 * second ends the freeze and hides the panel.
 */
#include "game/offers/vip_panel.h"

#include "ads/channel/ad_manager.h"
#include "engine/assets/type_builder.h"
#include "game/offers/rewarded_button.h"
#include "game/panels/ads_name.h"

namespace Pellmoor {

void VipPanel::Describe(engine::TypeBuilder<VipPanel>& type) {
  type.Field("vipBtn", &VipPanel::_vipBtn)
      .Operation("Disp", &VipPanel::Disp)
      .Operation("Hide", &VipPanel::Hide)
      .Operation("ShowAds", &VipPanel::ShowAds);
}

void VipPanel::Disp() {
  if (_vipBtn) _vipBtn->UpdateButtonState();
  _freeze.RememberScale();
  _freeze.Begin();
  // SetShown uses the animator, so VipPanelStart must have run before.
  SetShown(true);
}

void VipPanel::Hide() {
  _freeze.End();
  SetShown(false);
}

void VipPanel::ShowAds() { Zeko::ADManager::Instance()->OpenAd(AdsName::game_win); }

}  // namespace Pellmoor
