#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/mediation/ads_delegate.h"
#include "ads/monetization/service_container.h"
#include "engine/core/promise.h"
#include "framework/reflection/type_name.h"

namespace Tovrin::Services::Monetization {
namespace Ads {
class AdsManager;
}

/// The game's one way into the mediation layer. This build has no provider and never starts the layer, so nothing is
/// ready, every display is rejected and no event is raised; the advertisements that are shown come from the channel.
class MonetizationManager : public Ads::Event::AdLifeEvents {
public:
  static MonetizationManager& Instance();

  /// Throws when the run has its façade already.
  MonetizationManager();
  ~MonetizationManager();

  /// Starts nothing, and so has no promise to give.
  std::optional<engine::Promise<>> Init() { return std::nullopt; }
  bool IsCorrectlyInit() const { return false; }
  bool IsGdprCorrectlyInit() const { return false; }
  bool IsAdsCorrectlyInit() const { return _adsContainer.IsCorrectlyInit(); }

  /// False until the layer has started.
  bool IsRewardedReady() const;
  bool IsInterstitialReady() const;
  bool IsDisplayingBanner() const;

  /// As AdsManager's. Until the layer has started, they are rejected with the message of CheckService.
  engine::Promise<bool> DisplayInterstitial(std::string location, bool conditionalDisplay, bool loadingScreen);
  engine::Promise<bool> DisplayRewarded(std::string location, std::function<void()> rewardCallback, bool loadingScreen);
  engine::Promise<bool> DisplayBanner();
  engine::Promise<bool> ReDisplayBanner();

  /// As AdsManager's. Until the layer has started, they log that message as an error.
  void HideBanner();
  bool IsConditionalDisplay() const;

  void DisplayGDPR(std::string_view /*location*/) {}

  /// For whoever starts the layer: its container, to be told how that went, and the relay of its events to these.
  ServiceContainer<Ads::AdsManager>& AdsContainer() { return _adsContainer; }
  void SetUpAdsEvents();

  /// Why a service cannot be used; nothing when it can.
  template <class T>
  static std::optional<std::string> CheckService(const ServiceContainer<T>& container) {
    switch (container.CorrectlyInit) {
      case ServiceContainer<T>::NotInitialized: return FullTypeName<T>() + "Not initialized";
      case ServiceContainer<T>::InitializationFailed: return FullTypeName<T>() + "Didn't initialized correctly";
      default: return std::nullopt;
    }
  }

  Ads::Event::AdsDelegate::RewardedRewarded RewardedRewarded;

private:
  ServiceContainer<Ads::AdsManager> _adsContainer;
};

}  // namespace Tovrin::Services::Monetization
