/*
 * Describes the advertising settings as asset fields and supplies the one AdsConfigProvider
 * together with the settings of the installed mediation service. Instance loads or creates the
 * provider, stores it, and only then runs SetupConfiguration. That leads to GetMediationConfig,
 * which calls Instance again; the stored pointer is what stops the two from calling each other
 * without end.
 */
#include "ads/mediation/ads_config.h"

#include "engine/assets/type_registry.h"
#include "engine/core/state.h"
#include "engine/scene/template.h"

using namespace engine;

namespace Tovrin::Services::Monetization::Ads {
namespace {

struct LoadedConfig {
  std::shared_ptr<AdsConfigProvider> instance;
};

// PathOf("AdsConfig") gives "Ads/AdsConfig".
std::string PathOf(std::string_view file) { return std::string(AdsConfigProvider::filePath) + "/" + std::string(file); }

}  // namespace

void ApplovinMAXConfig::Describe(TypeBuilder<ApplovinMAXConfig>& type) {
  // The quoted keys are independent of the member names, so a member can be renamed while its key
  // stays.
  type.Field("androidRewardedVideoId", &ApplovinMAXConfig::_androidRewardedVideoId)
      .Field("androidInterstitialVideoId", &ApplovinMAXConfig::_androidInterstitialVideoId)
      .Field("androidBannerId", &ApplovinMAXConfig::_androidBannerId)
      .Field("iosRewardedVideoId", &ApplovinMAXConfig::_iosRewardedVideoId)
      .Field("iosInterstitialVideoId", &ApplovinMAXConfig::_iosInterstitialVideoId)
      .Field("iosBannerId", &ApplovinMAXConfig::_iosBannerId)
      .Field("displayIntegrationHelper", &ApplovinMAXConfig::_displayIntegrationHelper);
}

void AdsConfigProvider::Describe(TypeBuilder<AdsConfigProvider>& type) {
  type.Field("timeBetweenAds", &AdsConfigProvider::_timeBetweenAds)
      .Field("loadingScreenTemplate", &AdsConfigProvider::_loadingScreenTemplate)
      .Field("bannerPosition", &AdsConfigProvider::_bannerPosition)
      .Field("rewardedPreloadingType", &AdsConfigProvider::_rewardedPreloadingType)
      .Field("interstitialPreloadingType", &AdsConfigProvider::_interstitialPreloadingType)
      .Field("adMobIOSId", &AdsConfigProvider::_adMobIOSId)
      .Field("adMobAndroidId", &AdsConfigProvider::_adMobAndroidId)
      .Field("rewardedAvailable", &AdsConfigProvider::_rewardedAvailable)
      .Field("interstitialAvailable", &AdsConfigProvider::_interstitialAvailable)
      .Field("adFinishesWithSuccess", &AdsConfigProvider::_adFinishesWithSuccess)
      .Field("loadingTime", &AdsConfigProvider::_loadingTime)
      .Field("displayTime", &AdsConfigProvider::_displayTime)
      .Field("mediationConfig", &AdsConfigProvider::_mediationConfig);
}

AdsConfigProvider& AdsConfigProvider::Instance() {
  auto& instance = State<LoadedConfig>().instance;
  if (!instance) {
    instance = Resources::Load<AdsConfigProvider>(PathOf(fileName));
    // Without an asset the defaults from the class apply, so callers of Instance need no null
    // check.
    if (!instance) instance = std::make_shared<AdsConfigProvider>();
    instance->SetupConfiguration();
  }
  return *instance;
}

std::shared_ptr<AdsConfigTemplate> AdsConfigProvider::GetMediationConfig() {
  const std::vector<const TypeInfo*> types = Types().DerivedFrom(typeid(AdsConfigTemplate));
  if (types.size() != 1) {
    Log::Error(types.empty() ? "There is no Ads provider installed. No configuration can be used"
                             : "Too many Ads provider are installed. No configuration can be chosen");
    // SetupConfiguration stores this null, so users of MediationConfig must be ready for an empty
    // pointer.
    return nullptr;
  }
  const TypeInfo& type = *types.front();
  const std::shared_ptr<AdsConfigTemplate>& current = Instance().MediationConfig();
  // The types must match exactly: settings left from another mediation class are passed over, and
  // the asset of the registered class is tried next.
  if (current && &current->Type() == &type) return current;
  if (auto stored = Resources::Load<AdsConfigTemplate>(PathOf(type.name))) return stored;
  // The new object is not stored here; SetupConfiguration is what keeps it.
  return type.Create<AdsConfigTemplate>();
}

}  // namespace Tovrin::Services::Monetization::Ads
