#pragma once

#include <optional>

#include "ads/mediation/ads_provider.h"
#include "engine/core/promise.h"
#include "engine/scene/scene_object.h"
#include "framework/time/delayed_action.h"
#include "framework/time/exponential_back_off.h"

namespace Tovrin::Services::Monetization::AdType {

/// Takes one kind of advertisement round its life at one provider: loading, ready, on display, and loading again.
/// Each step is reported through AdsEvents. The provider must outlive it, and raise nothing once it is gone.
class AdTypeMechanism {
public:
  /// The real seconds after which a load without an answer is reported. It stays pending all the same.
  static constexpr float TIMEOUT_TIME = 30;
  /// The real seconds for which a loading screen waits.
  static constexpr float LoadingScreenTime = 2;

  AdTypeMechanism(const AdTypeMechanism&) = delete;
  AdTypeMechanism& operator=(const AdTypeMechanism&) = delete;
  virtual ~AdTypeMechanism() = default;

  AD_TYPE Type() const { return _selfType; }
  bool IsAdReady() const { return _isAdReady; }

  /// Tells how the first attempt went. After a failure five more are made, each after twice the wait of the last.
  engine::Promise<bool> LoadAd();
  /// Tells, once the advertisement has closed, whether that was without an error; false when there is none to show.
  /// With a loading screen it waits a little for one. A request during a display joins that display.
  engine::Promise<bool> DisplayAd(std::string location, bool loadingScreen);
  /// Ends a pending display as false.
  void CloseAd();

  Ads::Event::AdsDelegate::AdLoaded Loaded;
  Ads::Event::AdsDelegate::AdShown Shown;
  Ads::Event::AdsDelegate::AdClosed Closed;

protected:
  /// Registers itself with the provider.
  AdTypeMechanism(AD_TYPE type, Ads::IAdsProvider& provider);

  /// Sets the steps below and binds the provider's events for this kind. Each kind's constructor calls its own.
  virtual void ChoosePointer() = 0;
  void Bind(Ads::Event::AdsDelegate::AdLoaded& loaded, Ads::Event::AdsDelegate::AdClosed& closed,
            Ads::Event::AdsDelegate::AdShown& shown);

  Ads::IAdsProvider& _providerInstance;
  std::function<void()> _loadingPointer;
  std::function<void()> _displayPointer;
  std::function<void()> _closePointer = [] {};
  bool _isAdReady = false;
  std::optional<engine::Promise<bool>> _loadingAd;

private:
  void Retry(int repetition);
  void OnAdLoaded(std::string_view error);

  void WaitBehindLoadingScreen(const engine::Promise<bool>& load, const engine::Template& screen);
  void GiveUpDisplay();
  void StopWaiting();
  void RemoveLoadingScreen();
  void StartDisplayAd();
  bool AfterDisplayAd(bool result);
  void OnAdShown() const { Shown(); }
  void OnAdClosed(std::string_view error);

  AD_TYPE _selfType;
  std::optional<engine::Promise<bool>> _displayAd;
  std::string _oldLocation;
  engine::Ref<engine::SceneObject> _loadingScreenInstance;
  DelayedAction _loadingScreenTimer;
  bool _isWaitingForLoad = false;

  std::optional<double> _startLoadTime;
  DelayedAction _timeoutSequence;
  ExponentialBackOff _loadingBackOff;
  bool _isInBackoff = false;
};

class RewardedTypeMechanism final : public AdTypeMechanism {
public:
  explicit RewardedTypeMechanism(Ads::IAdsProvider& provider) : AdTypeMechanism(AD_TYPE::REWARDED, provider) {
    ChoosePointer();
  }

private:
  void ChoosePointer() override;
};

class InterstitialTypeMechanism final : public AdTypeMechanism {
public:
  explicit InterstitialTypeMechanism(Ads::IAdsProvider& provider) : AdTypeMechanism(AD_TYPE::INTERSTITIAL, provider) {
    ChoosePointer();
  }

private:
  void ChoosePointer() override;
};

/// A banner stays loaded while it is shown and hidden, and its display lasts until it is hidden.
class BannerTypeMechanism final : public AdTypeMechanism {
public:
  explicit BannerTypeMechanism(Ads::IAdsProvider& provider) : AdTypeMechanism(AD_TYPE::BANNER, provider) {
    ChoosePointer();
  }

private:
  void ChoosePointer() override;
};

}  // namespace Tovrin::Services::Monetization::AdType
