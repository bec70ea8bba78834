#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

namespace Pellmoor {

/// The names are part of saved keys and of the settings.
enum class ItemSocialNetwork { Tovrin, Facebook, Twitter, Instagram, Youtube };
constexpr std::array<std::string_view, 5> EnumNames(ItemSocialNetwork) {
  return {"Tovrin", "Facebook", "Twitter", "Instagram", "Youtube"};
}
constexpr std::string_view NameOf(ItemSocialNetwork network) {
  return EnumNames(network)[static_cast<std::size_t>(network)];
}

/// Opens the studio's pages in the browser. Their hosts and paths are the settings under "social".
class ExternalLinkController final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<ExternalLinkController>& type);

  void OpenTovrinLink(ItemSocialNetwork socialNetwork) const;

  void OpenUrlTovrin() const { OpenTovrinLink(ItemSocialNetwork::Tovrin); }
  void OpenUrlFacebook() const { OpenTovrinLink(ItemSocialNetwork::Facebook); }
  void OpenUrlTwitter() const { OpenTovrinLink(ItemSocialNetwork::Twitter); }
  void OpenUrlInstagram() const { OpenTovrinLink(ItemSocialNetwork::Instagram); }
  void OpenUrlYoutube() const { OpenTovrinLink(ItemSocialNetwork::Youtube); }
};

}  // namespace Pellmoor
