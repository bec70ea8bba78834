#pragma once

#include <string>

#include "game/common/instance.h"

namespace engine {
class RectTransform;
}

namespace Pellmoor {

/// The part of the screen in which the channel draws its native advertisement while a panel is up.
class OriginAdsRect final : public engine::Component, public LookedUp<OriginAdsRect> {
public:
  static void Describe(engine::TypeBuilder<OriginAdsRect>& type);

  /// Sizes the advertisement by the area's shorter side.
  void Init();
  /// Sizes it by the area's width, unless it would then be too high.
  void SizeAdapt();

  /// Before the area has started, the last placement asked for is opened when it does.
  /// Both do nothing once the channel has shut down.
  void ShowAds(std::string_view adName);
  void HideAds(std::string_view adName);

private:
  void OnStart() override;
  void OnDisable() override;
  void Fit(float side);

  /// Set once the area is initialised.
  engine::Ref<engine::RectTransform> _rectTrans;
  engine::Ref<engine::RectTransform> _realTrans;
  std::string _adsName;
};

}  // namespace Pellmoor
