/*
 * Copies the settings under "channel" into a plain value, then answers from that value alone
 * whether a placement is ready.
 */
#include "host/channel/channel_behaviour.h"

#include "engine/platform/settings.h"

namespace host {
namespace {

struct Readiness {
  void Read(const engine::Data& map) {
    // The keys are placement names rather than fixed fields; one that comes twice keeps its last
    // value.
    for (const engine::Data& placement : map.Members()) byPlacement[placement.Key()] = placement.Bool();
  }

  decltype(ChannelBehaviour::placementsReady) byPlacement;
};

}  // namespace

ChannelBehaviour ChannelBehaviour::From(const engine::Settings& settings) {
  return {
      .name = settings.Get<std::string>("channel.name"),
      .adsReady = settings.Get<bool>("channel.adsReady"),
      .placementsReady = settings.Get<Readiness>("channel.placementsReady").byPlacement,
      .adResult = settings.Get<AdResult>("channel.adResult"),
      .adSeconds = settings.Get<double>("channel.adSeconds"),
      .exitDialog = settings.Get<ExitDialog>("channel.exitDialog"),
      .promotionText = settings.Get<std::string>("channel.promotionText"),
  };
}

bool ChannelBehaviour::IsReady(std::string_view placement) const {
  // A placement's own entry wins over adsReady either way: with adsReady true and {"a": false},
  // "a" is not ready and "b" is.
  const auto named = placementsReady.find(placement);
  return named == placementsReady.end() ? adsReady : named->second;
}

}  // namespace host
