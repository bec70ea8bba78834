/*
 * Turns a social network into an address kept in the settings and hands it to the device to open.
 */
#include "game/offers/social/external_link_controller.h"

#include "engine/assets/type_builder.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"

namespace Pellmoor {

using namespace engine;

void ExternalLinkController::Describe(TypeBuilder<ExternalLinkController>& type) {
  type.Operation("OpenUrlTovrin", &ExternalLinkController::OpenUrlTovrin)
      .Operation("OpenUrlFacebook", &ExternalLinkController::OpenUrlFacebook)
      .Operation("OpenUrlTwitter", &ExternalLinkController::OpenUrlTwitter)
      .Operation("OpenUrlInstagram", &ExternalLinkController::OpenUrlInstagram)
      .Operation("OpenUrlYoutube", &ExternalLinkController::OpenUrlYoutube);
}

void ExternalLinkController::OpenTovrinLink(ItemSocialNetwork socialNetwork) const {
  // Facebook reads the setting "social.Facebook". The scheme is put in front here, so the setting
  // must hold the address without it.
  Platform().device->OpenAddress("https://" + Setting<std::string>("social." + std::string(NameOf(socialNetwork))));
}

}  // namespace Pellmoor
