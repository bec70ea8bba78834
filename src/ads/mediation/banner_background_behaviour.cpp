/*
 * Finds the scenes' banner background, keeps it in the engine's state and switches the object that
 * carries the linked image.
 */
#include "ads/mediation/banner_background_behaviour.h"

#include "engine/assets/type_builder.h"
#include "engine/core/state.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

using namespace engine;

namespace Tovrin::Services::Monetization::Ads {

void BannerBackgroundBehaviour::Describe(TypeBuilder<BannerBackgroundBehaviour>& type) {
  type.Field("Background", &BannerBackgroundBehaviour::_background)
      .Operation("SetActive", &BannerBackgroundBehaviour::SetActive);
}

Ref<BannerBackgroundBehaviour> BannerBackgroundBehaviour::Instance() {
  auto& found = State<Ref<BannerBackgroundBehaviour>>();
  // A failed search is not remembered: while the reference is empty, each call searches again.
  if (!found) found = Scenes::Find<BannerBackgroundBehaviour>();
  return found;
}

void BannerBackgroundBehaviour::OnCreate() {
  // On a shared object, hiding the image would switch off this component as well.
  if (_background && &_background->Owner() == &Owner()) {
    Log::Warning("BannerBackgroundBehaviour : Do not use the same object to host the Background Image");
  }
}

void BannerBackgroundBehaviour::SetActive(bool status) {
  if (!_background) return Log::Error("BannerBackgroundBehaviour : You forgot to link the Background image");
  // The whole owner is switched, so anything else on it goes with the image.
  _background->Owner().SetActive(status);
}

}  // namespace Tovrin::Services::Monetization::Ads
