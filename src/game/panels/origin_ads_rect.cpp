/*
 * Sizes one native advertisement to its area and opens or closes it through the channel. Until
 * Init has set _rectTrans, ShowAds only keeps the name, and OnStart opens it afterwards.
 */
#include "game/panels/origin_ads_rect.h"

#include "ads/channel/ad_manager.h"
#include "engine/assets/type_builder.h"
#include "engine/ui/rect_transform.h"
#include "game/panels/ads_name.h"

namespace Pellmoor {

using namespace engine;

namespace {

constexpr float HeightPerWidth = 0.56f;
constexpr float DropPerWidth = 0.125f;

}  // namespace

void OriginAdsRect::Describe(TypeBuilder<OriginAdsRect>& type) {
  type.Field("realTrans", &OriginAdsRect::_realTrans)
      .Field("adsName", &OriginAdsRect::_adsName)
      .Operation("ShowAds", &OriginAdsRect::ShowAds)
      .Operation("HideAds", &OriginAdsRect::HideAds);
}

void OriginAdsRect::OnStart() {
  // Init may have been called already; running it again would lower the advertisement a second
  // time.
  if (!_rectTrans) Init();
  if (!_adsName.empty()) ShowAds(_adsName);
}

void OriginAdsRect::OnDisable() { HideAds(AdsName::load_msg); }

void OriginAdsRect::Init() {
  _rectTrans = &Require<RectTransform>();
  const Vec2 area = _rectTrans->Size();
  Fit(glm::min(area.x, area.y));
}

void OriginAdsRect::SizeAdapt() {
  const Vec2 area = Require<RectTransform>().Size();
  // A 600 by 400 area gives 600 * 0.56 = 336, which fits, so the side is 600; at 1000 by 400 the
  // height would be 560, so the side becomes 400.
  Fit(area.x * HeightPerWidth > area.y ? area.y : area.x);
}

// A side of 400 gives a size of 400 by 224 and moves the advertisement down by 50 from where it is
// now.
void OriginAdsRect::Fit(float side) {
  SceneObject& advertisement = _realTrans->Owner();
  advertisement.SetLocalPosition(advertisement.LocalPosition() - Up * side * DropPerWidth);
  _realTrans->SetSize({side, side * HeightPerWidth});
}

void OriginAdsRect::ShowAds(std::string_view adName) {
  if (!_rectTrans) {
    _adsName = adName;
  } else if (const auto ads = Zeko::ADManager::Instance()) {
    ads->OpenNativeAd(*_realTrans, adName);
  }
}

void OriginAdsRect::HideAds(std::string_view adName) {
  if (const auto ads = Zeko::ADManager::Instance()) ads->CloseAd(adName);
}

}  // namespace Pellmoor
