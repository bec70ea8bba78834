/*
 * Runs the mediation layer from start-up to reward. Init finds a provider, builds a mechanism for
 * each kind of advertisement, binds the provider's events and then starts it. Display requests
 * wait on _adsInitPromise, which OnProviderInitialized resolves, and then go to the mechanism of
 * their kind. The answers come back as provider events, which are logged and raised again as the
 * manager's own. A rewarded video is paid out by whichever of its close and its reward is reported
 * second.
 */
#include "ads/mediation/ads_manager.h"

#include <fmt/core.h>

#include "ads/mediation/ads_events.h"
#include "ads/mediation/banner_background_behaviour.h"
#include "engine/assets/type_registry.h"
#include "framework/log/velto_log.h"
#include "framework/time/game_timer.h"

using engine::Log;
using engine::Promise;
using Tovrin::Services::ExternalServices::Ads::AdsEvents;
using Tovrin::Services::ExternalServices::Ads::INIT_STATE;
using Tovrin::Services::Monetization::AdType::AD_TYPE;

namespace Tovrin::Services::Monetization::Ads {

AdsManager::AdsManager() {
  // The manager listens to its own event, so both places that raise it end in DeliverReward.
  RewardedRewarded.Add([this](std::string_view location) { DeliverReward(location); });
}

Promise<> AdsManager::Init() {
  // The settings are checked before the flag is set, so a call that throws here leaves Init free
  // to be tried again.
  CheckSettings();
  if (std::exchange(_initCalled, true)) return _adsInitPromise;

  DefineProvider();
  DefineFallback();
  // The provider may answer at once, so its events are bound before it is started. Otherwise an
  // immediate ProviderInitialized would be missed and requests would keep waiting.
  BindToProviderEvents();
  AdsEvents::InitializeAdProvider(INIT_STATE::START, _adsProvider->Name());
  _adsProvider->Init(*this);
  return _adsInitPromise.Then([this] { return Preload(); }).Catch(&Log::Exception);
}

void AdsManager::CheckSettings() const {
  if (!Settings().MediationConfig()) return Log::Warning("Didn't find any mediation provider");
  if (Settings().AdMobAndroidId().empty()) {
    throw std::runtime_error("ADS CONFIG : NO ADMOB ID FOUND FOR ANDROID. PLEASE SETUP YOUR ADS CONFIG CORRECTLY :)");
  }
}

void AdsManager::DefineProvider() {
  const std::vector<const engine::TypeInfo*> types = engine::Types().DerivedFrom(typeid(IAdsProvider));
  if (types.empty()) throw std::runtime_error("YOU HAVE NO PROVIDER BRIDGE IMPORTED");
  if (types.size() > 1) {
    Log::Warning(
        "YOU HAVE MORE THAN ONE PROVIDER BRIDGE. Please be sure to clean you project. "
        "On device, the provider that will be used is : " +
        types.front()->fullName);
  }
  _adsProvider = types.front()->Create<IAdsProvider>();
  _providerMechanisms[AD_TYPE::REWARDED] = std::make_unique<AdType::RewardedTypeMechanism>(*_adsProvider);
  _providerMechanisms[AD_TYPE::INTERSTITIAL] = std::make_unique<AdType::InterstitialTypeMechanism>(*_adsProvider);
  _providerMechanisms[AD_TYPE::BANNER] = std::make_unique<AdType::BannerTypeMechanism>(*_adsProvider);
}

void AdsManager::BindToProviderEvents() {
  IAdsProvider& provider = *_adsProvider;
  provider.ProviderInitialized.Add([this](bool success) { OnProviderInitialized(success); });
  provider.InterstitialClosed.Add([this](std::string_view error) { OnInterstitialClosed(error); });
  provider.RewardedClosed.Add([this](std::string_view error) { OnRewardedClosed(error); });
  provider.RewardedRewarded.Add([this] { OnRewardedRewarded(); });

  // Provider and manager both inherit AdLifeEvents, so one member pointer names the event on
  // either side. The parameter pack serves events with and without an error; with none, LogOutcome
  // logs "success".
  const auto relay = [&](const char* name, auto event) {
    (provider.*event).Add([this, name, event](auto... error) {
      LogOutcome(name, error...);
      (this->*event)(error...);
    });
  };
  relay("InterstitialLoaded", &AdLifeEvents::InterstitialLoaded);
  relay("InterstitialStarted", &AdLifeEvents::InterstitialStarted);
  relay("RewardedLoaded", &AdLifeEvents::RewardedLoaded);
  relay("RewardedStarted", &AdLifeEvents::RewardedStarted);
  relay("BannerLoaded", &AdLifeEvents::BannerLoaded);
  relay("BannerShown", &AdLifeEvents::BannerShown);
  relay("BannerHidden", &AdLifeEvents::BannerHidden);
}

Promise<> AdsManager::Preload() {
  std::vector<Promise<bool>> awaited;
  for (const auto& [type, preloading] : {std::pair(AD_TYPE::INTERSTITIAL, Settings().InterstitialPreloadingType()),
                                         std::pair(AD_TYPE::REWARDED, Settings().RewardedPreloadingType())}) {
    if (preloading == PreloadingType::NO_PRELOADING) continue;
    // The load starts for both preloading settings, but only PRELOADING_AND_WAITING makes Init's
    // promise wait for its answer. Whether it succeeded is dropped below.
    const Promise<bool> load = Mechanism(type).LoadAd();
    if (preloading == PreloadingType::PRELOADING_AND_WAITING) awaited.push_back(load);
  }
  return Promise<bool>::All(awaited).Then([](const std::vector<bool>&) {});
}

Promise<bool> AdsManager::DisplayInterstitial(std::string location, bool conditionalDisplay, bool loadingScreen) {
  return _adsInitPromise.Then([this, location = std::move(location), conditionalDisplay, loadingScreen] {
    if (conditionalDisplay && !IsConditionalDisplay()) return Promise<bool>::Resolved(false);
    return Mechanism(AD_TYPE::INTERSTITIAL).DisplayAd(location, loadingScreen);
  });
}

Promise<bool> AdsManager::DisplayRewarded(std::string location, std::function<void()> rewardedCallback,
                                          bool loadingScreen) {
  _rewardedCloseEventTime.reset();
  _wasClosed = _wasRewarded = false;
  // Filed before the string is moved into the lambda below. A second request for "shop" replaces
  // the callback of the first, while one for "menu" is kept beside it.
  _rewardedCallback[location] = std::move(rewardedCallback);
  return _adsInitPromise.Then([this, location = std::move(location), loadingScreen] {
    _lastLocationRewarded = location;
    return Mechanism(AD_TYPE::REWARDED).DisplayAd(location, loadingScreen);
  });
}

Promise<bool> AdsManager::DisplayBanner() {
  return _adsInitPromise.Then([this] {
    SetDisplayingBanner(true);
    return Mechanism(AD_TYPE::BANNER).DisplayAd({}, false);
  });
}

Promise<bool> AdsManager::ReDisplayBanner() {
  return _wasDisplayingBanner ? DisplayBanner() : Promise<bool>::Resolved(false);
}

void AdsManager::HideBanner(bool saveIfWasDisplaying) {
  _adsInitPromise
      .Then([this, saveIfWasDisplaying] {
        // The old flag is included so that hiding twice loses nothing. After a shown banner,
        // HideBanner(true) saves true, a second one finds _displayingBanner false but still saves
        // true, and HideBanner(false) clears it.
        _wasDisplayingBanner = saveIfWasDisplaying && (_displayingBanner || _wasDisplayingBanner);
        SetDisplayingBanner(false);
        Mechanism(AD_TYPE::BANNER).CloseAd();
      })
      .Catch(&Log::Exception);
}

void AdsManager::SetDisplayingBanner(bool displaying) {
  _displayingBanner = displaying;
  if (const auto background = BannerBackgroundBehaviour::Instance()) background->SetActive(displaying);
}

bool AdsManager::IsReady(AD_TYPE type) const {
  return _providerMechanisms.contains(type) && Mechanism(type).IsAdReady();
}

bool AdsManager::IsConditionalDisplay() const {
  // With 30 seconds between advertisements and the last one at 100, this turns true at 130. The
  // last time starts at 0, so the first is held back until game time reaches 30.
  return GameTimer::GetTime() - _lastTimeAdsSeen >= Settings().TimeBetweenAds();
}

void AdsManager::ResetCounter() { _lastTimeAdsSeen = GameTimer::GetTime(); }

void AdsManager::OnProviderInitialized(bool success) {
  LogMessage("ProviderInitialized", "success : " + TextOf(success));
  AdsEvents::InitializeAdProvider(success ? INIT_STATE::DONE : INIT_STATE::FAILED, _adsProvider->Name());
  // Resolved after a failed start too, so that waiting requests go on to their mechanism instead
  // of hanging.
  _adsInitPromise.Resolve();
}

void AdsManager::OnInterstitialClosed(std::string_view error) {
  LogOutcome("InterstitialClosed", error);
  InterstitialClosed(error);
  if (error.empty()) ResetCounter();
}

void AdsManager::OnRewardedClosed(std::string_view error) {
  LogOutcome("RewardedClosed", error);
  // A clean close without a reward may only mean that the reward is late. The skip is reported
  // after the delay unless OnRewardedRewarded stops the sequence first. The location is copied,
  // since the next video may have changed it by then.
  if (error.empty() && !_wasRewarded) {
    _rewardedCloseEventTime = GameTimer::GetTime();
    const auto report = [location = _lastLocationRewarded] { AdsEvents::SkippedAd(AD_TYPE::REWARDED, location); };
    _rewardedSkippedSequence = Sequence::Create().AddDelay(REWARDED_SKIPPED_TIME).AddAction(report);
    _rewardedSkippedSequence.Run();
  }
  // Set before the events are raised: a listener may call DisplayRewarded, which clears this flag,
  // and setting it afterwards would mark the new video as closed.
  _wasClosed = true;
  // The location goes out as a copy, since a listener may ask for the next video.
  if (_wasRewarded) RewardedRewarded(std::string(_lastLocationRewarded));
  RewardedClosed(error);
}

void AdsManager::OnRewardedRewarded() {
  LogOutcome("RewardedRewarded");
  _wasRewarded = true;
  // A clean close at 100 and a reward at 102 give 2. Without an earlier clean close the delay is
  // -1.
  const float delay =
      _rewardedCloseEventTime ? static_cast<float>(GameTimer::GetTime() - *_rewardedCloseEventTime) : -1;
  AdsEvents::SuccessDisplayAd(AD_TYPE::REWARDED, _lastLocationRewarded, {{"rewardedEventDelay", delay}});
  if (_rewardedSkippedSequence.IsRunning()) _rewardedSkippedSequence.StopNow();
  if (_wasClosed) RewardedRewarded(std::string(_lastLocationRewarded));
}

void AdsManager::DeliverReward(std::string_view location) {
  ResetCounter();
  // Taken out of the map before it is called, so a repeated reward does not pay twice and the
  // callback may file a new one for the same location. An empty callback is skipped.
  const auto filed = _rewardedCallback.extract(std::string(location));
  if (filed && filed.mapped()) filed.mapped()();
}

void AdsManager::LogOutcome(std::string_view event, std::string_view error) const {
  LogMessage(event, error.empty() ? "success" : "error: " + std::string(error));
}

void AdsManager::LogMessage(std::string_view method, std::string_view message) const {
  const std::string name = _adsProvider ? _adsProvider->Name() : "";
  VeltoLog::Log(LogSource::Ads, fmt::format("[{}]: {} => {}", name, method, message));
}

}  // namespace Tovrin::Services::Monetization::Ads
