#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace Tovrin::Services::Monetization::Ads::Event {

/// The signatures of the mediation layer's events. An empty error means success.
struct AdsDelegate {
  using ProviderInitialized = engine::Event<bool /*success*/>;
  using AdLoaded = engine::Event<std::string_view /*error*/>;
  using AdShown = engine::Event<>;
  using AdClosed = engine::Event<std::string_view /*error*/>;
  using RewardedRewarded = engine::Event<std::string_view /*location*/>;
};

/// The life of each kind of advertisement, as a provider, the manager and the façade all tell it.
struct AdLifeEvents {
  AdsDelegate::AdLoaded InterstitialLoaded;
  AdsDelegate::AdShown InterstitialStarted;
  AdsDelegate::AdClosed InterstitialClosed;

  AdsDelegate::AdLoaded RewardedLoaded;
  AdsDelegate::AdShown RewardedStarted;
  AdsDelegate::AdClosed RewardedClosed;

  AdsDelegate::AdLoaded BannerLoaded;
  AdsDelegate::AdShown BannerShown;
  AdsDelegate::AdClosed BannerHidden;
};

}  // namespace Tovrin::Services::Monetization::Ads::Event
