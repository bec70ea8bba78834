#pragma once

#include "ads/mediation/ad_type_mechanism.h"

namespace Tovrin::Services::Monetization::Ads {

/// The mediation layer: it finds the build's provider, keeps a mechanism for each kind of advertisement, paces the
/// interstitials and hands out rewards. A request made before the provider has started waits for that, without a
/// time-out. It must not outlive the runtime.
class AdsManager : public Event::AdLifeEvents {
public:
  /// The game seconds after a video's close within which its reward is expected.
  static constexpr float REWARDED_SKIPPED_TIME = 5;

  AdsManager();
  AdsManager(const AdsManager&) = delete;
  AdsManager& operator=(const AdsManager&) = delete;

  /// Resolves once the provider has started, well or badly, and the loads that the settings wait for are answered.
  /// A second call starts nothing. Throws when the settings lack the Android AdMob id, and when no provider is
  /// registered.
  engine::Promise<> Init();

  bool IsRewardedReady() const { return IsReady(AdType::AD_TYPE::REWARDED); }
  bool IsInterstitialReady() const { return IsReady(AdType::AD_TYPE::INTERSTITIAL); }
  bool IsDisplayingBanner() const { return _displayingBanner; }

  /// With `conditionalDisplay`, false at once unless IsConditionalDisplay.
  engine::Promise<bool> DisplayInterstitial(std::string location, bool conditionalDisplay, bool loadingScreen);
  /// The promise tells whether the video closed without an error. The callback is the reward: it is called once the
  /// provider has reported both the close and the reward, in either order and however far apart.
  engine::Promise<bool> DisplayRewarded(std::string location, std::function<void()> rewardedCallback,
                                        bool loadingScreen);

  engine::Promise<bool> DisplayBanner();
  /// Shows the banner again when HideBanner saved that it was showing; false otherwise.
  engine::Promise<bool> ReDisplayBanner();
  void HideBanner(bool saveIfWasDisplaying);

  /// Whether the settings' time between advertisements has passed since the last interstitial or reward.
  bool IsConditionalDisplay() const;
  void ResetCounter();

  /// This layer asks for no consent and has no second provider: these do nothing.
  void SetUserConsent() {}
  void DefineFallback() {}
  void BindToFallbackEvents() {}

  const AdsConfigProvider& Settings() const { return AdsConfigProvider::Instance(); }
  void LogMessage(std::string_view method, std::string_view message) const;

  Event::AdsDelegate::RewardedRewarded RewardedRewarded;

private:
  void CheckSettings() const;
  void DefineProvider();
  void BindToProviderEvents();
  engine::Promise<> Preload();

  void OnProviderInitialized(bool success);
  void OnInterstitialClosed(std::string_view error);
  void OnRewardedClosed(std::string_view error);
  void OnRewardedRewarded();
  void DeliverReward(std::string_view location);

  void LogOutcome(std::string_view event, std::string_view error = {}) const;
  void SetDisplayingBanner(bool displaying);
  bool IsReady(AdType::AD_TYPE type) const;
  AdType::AdTypeMechanism& Mechanism(AdType::AD_TYPE type) const { return *_providerMechanisms.at(type); }

  std::unique_ptr<IAdsProvider> _adsProvider;
  std::map<AdType::AD_TYPE, std::unique_ptr<AdType::AdTypeMechanism>> _providerMechanisms;
  engine::Promise<> _adsInitPromise;
  bool _initCalled = false;
  double _lastTimeAdsSeen = 0;

  bool _displayingBanner = false;
  bool _wasDisplayingBanner = false;

  std::string _lastLocationRewarded;
  std::map<std::string, std::function<void()>> _rewardedCallback;
  /// The report for the latest video. Those of earlier videos run on by themselves.
  Sequence _rewardedSkippedSequence;
  std::optional<double> _rewardedCloseEventTime;
  bool _wasClosed = false;
  bool _wasRewarded = false;
};

}  // namespace Tovrin::Services::Monetization::Ads
