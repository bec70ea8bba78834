#pragma once

#include <array>
#include <memory>

#include "analytics/named_config.h"

namespace engine {
class Template;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tovrin::Services::Monetization::Ads {

/// Whether a kind of advertisement is loaded when the layer starts, and whether the start waits for it.
enum class PreloadingType { NO_PRELOADING, PRELOADING_AND_WAITING, PRELOADING };
constexpr std::array<std::string_view, 3> EnumNames(PreloadingType) {
  return {"NO_PRELOADING", "PRELOADING_AND_WAITING", "PRELOADING"};
}

enum class BannerPosition { BOTTOM, TOP };
constexpr std::array<std::string_view, 2> EnumNames(BannerPosition) { return {"BOTTOM", "TOP"}; }

/// The base of the settings of one mediation service, for the provider of the same name.
class AdsConfigTemplate : public NamedConfig {
public:
  explicit AdsConfigTemplate(std::string name = {}) : NamedConfig(std::move(name)) {}
};

/// The advertising units that the game has at that service.
class ApplovinMAXConfig final : public AdsConfigTemplate {
public:
  static void Describe(engine::TypeBuilder<ApplovinMAXConfig>& type);

  ApplovinMAXConfig() : AdsConfigTemplate("AppLovinMAX") {}

  const std::string& AndroidRewardedVideoId() const { return _androidRewardedVideoId; }
  const std::string& AndroidInterstitialVideoId() const { return _androidInterstitialVideoId; }
  const std::string& AndroidBannerId() const { return _androidBannerId; }
  const std::string& IosRewardedVideoId() const { return _iosRewardedVideoId; }
  const std::string& IosInterstitialVideoId() const { return _iosInterstitialVideoId; }
  const std::string& IosBannerId() const { return _iosBannerId; }
  bool DisplayIntegrationHelper() const { return _displayIntegrationHelper; }

private:
  std::string _androidRewardedVideoId;
  std::string _androidInterstitialVideoId;
  std::string _androidBannerId;
  std::string _iosRewardedVideoId;
  std::string _iosInterstitialVideoId;
  std::string _iosBannerId;
  bool _displayIntegrationHelper = false;
};

/// The settings of the mediation layer, whichever provider it drives.
class AdsConfigProvider final : public engine::Asset {
public:
  static constexpr std::string_view filePath = "Ads";
  static constexpr std::string_view fileName = "AdsConfig";

  static void Describe(engine::TypeBuilder<AdsConfigProvider>& type);

  /// The asset of that name, or else one with the defaults, set up once.
  static AdsConfigProvider& Instance();

  /// The configuration of the one registered mediation class: the present one, the asset "Ads/<class>", or a new one.
  /// With no such class, or several, it logs an error and gives none.
  static std::shared_ptr<AdsConfigTemplate> GetMediationConfig();
  void SetupConfiguration() { _mediationConfig = GetMediationConfig(); }
  const std::shared_ptr<AdsConfigTemplate>& MediationConfig() const { return _mediationConfig; }

  /// The least number of seconds between two paced interstitials.
  int TimeBetweenAds() const { return _timeBetweenAds; }
  /// Shown while a display waits for its advertisement; may be empty.
  const std::shared_ptr<engine::Template>& LoadingScreenTemplate() const { return _loadingScreenTemplate; }
  PreloadingType RewardedPreloadingType() const { return _rewardedPreloadingType; }
  PreloadingType InterstitialPreloadingType() const { return _interstitialPreloadingType; }

  // For the provider.
  Ads::BannerPosition BannerPosition() const { return _bannerPosition; }
  const std::string& AdMobIOSId() const { return _adMobIOSId; }
  const std::string& AdMobAndroidId() const { return _adMobAndroidId; }
  bool RewardedAvailable() const { return _rewardedAvailable; }
  bool InterstitialAvailable() const { return _interstitialAvailable; }

  // For a provider that only pretends.
  bool AdFinishesWithSuccess() const { return _adFinishesWithSuccess; }
  float LoadingTime() const { return _loadingTime; }
  float DisplayTime() const { return _displayTime; }

private:
  int _timeBetweenAds = 30;
  std::shared_ptr<engine::Template> _loadingScreenTemplate;
  Ads::BannerPosition _bannerPosition = Ads::BannerPosition::BOTTOM;
  PreloadingType _rewardedPreloadingType = PreloadingType::PRELOADING;
  PreloadingType _interstitialPreloadingType = PreloadingType::PRELOADING;
  std::string _adMobIOSId;
  std::string _adMobAndroidId;
  bool _rewardedAvailable = true;
  bool _interstitialAvailable = true;
  bool _adFinishesWithSuccess = true;
  float _loadingTime = 1;
  float _displayTime = 3;
  std::shared_ptr<AdsConfigTemplate> _mediationConfig;
};

}  // namespace Tovrin::Services::Monetization::Ads
