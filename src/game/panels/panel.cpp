/*
 * Keeps a panel's flag, animator and native advertisement in step through SetShown. A derived
 * panel has to call TakeAnimator before its first SetShown, and the scene needs an OriginAdsRect.
 */
#include "game/panels/panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/common/displayed.h"
#include "game/panels/ads_name.h"
#include "game/panels/origin_ads_rect.h"

namespace Pellmoor {

using namespace engine;

void Panel::TakeAnimator() { _animator = &Require<Animator>(); }

void Panel::SetShown(bool shown) {
  isShow = shown;
  _animator->SetBool(Displayed, shown);
  OriginAdsRect& area = *OriginAdsRect::Instance();
  shown ? area.ShowAds(AdsName::load_msg) : area.HideAds(AdsName::load_msg);
}

void Panel::Bind(Button& button, std::function<void()> action) {
  // Earlier handlers go first, so a second Bind replaces the first.
  button.onClick.Clear();
  button.onClick.Add(this, std::move(action));
}

}  // namespace Pellmoor
