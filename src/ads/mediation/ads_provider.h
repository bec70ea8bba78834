#pragma once

#include <map>

#include "ads/mediation/ad_type.h"
#include "ads/mediation/ads_config.h"
#include "ads/mediation/ads_delegate.h"

namespace Tovrin::Services::Monetization {
namespace AdType {
class AdTypeMechanism;
}

namespace Ads {

class AdsManager;

/// The adapter to one mediation service. A build gets one by registering a class derived from this. Each request is
/// answered, at once or later, by raising the matching event on the main thread.
class IAdsProvider : public engine::Object, public Event::AdLifeEvents {
public:
  virtual std::string Name() const = 0;
  virtual bool IsReady() const = 0;
  virtual void Init(AdsManager& managerInstance) = 0;
  virtual void SetUserConsent(bool consent) = 0;

  virtual void LoadInterstitial() = 0;
  virtual void LoadRewarded() = 0;
  virtual void LoadBanner() = 0;
  virtual void DisplayInterstitial() = 0;
  virtual void DisplayRewarded() = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;

  /// The first mechanism of each kind is kept.
  void RegisterMechanism(AdType::AdTypeMechanism& mechanism);
  /// For Init: takes the manager's settings, and the mediation configuration when that bears this provider's name.
  void SetupConfigurations(const AdsManager& managerInstance);

  Event::AdsDelegate::ProviderInitialized ProviderInitialized;
  engine::Event<> RewardedRewarded;

  const AdsConfigProvider* GenericConfiguration = nullptr;
  std::shared_ptr<const AdsConfigTemplate> SpecificConfiguration;

protected:
  /// They belong to the manager, as this provider does.
  std::map<AdType::AD_TYPE, AdType::AdTypeMechanism*> _mechanisms;
};

}  // namespace Ads
}  // namespace Tovrin::Services::Monetization
