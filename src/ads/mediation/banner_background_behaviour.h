#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace Tovrin::Services::Monetization::Ads {

/// Lets a scene show an image behind the banner for as long as the banner is asked for. The image belongs on another
/// object, since this one must stay active to be found.
class BannerBackgroundBehaviour final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<BannerBackgroundBehaviour>& type);

  /// Empty while the scenes have none.
  static engine::Ref<BannerBackgroundBehaviour> Instance();

  /// Logs an error when the scene gave it no image.
  void SetActive(bool status);

private:
  void OnCreate() override;

  engine::Ref<engine::Image> _background;
};

}  // namespace Tovrin::Services::Monetization::Ads
