/*
 * Gives the game one entrance to the mediation layer and guards it until that layer has started.
 * Calls first look at the state in the container: until it is good, readiness questions answer
 * false, displays are rejected and the rest log an error. After that they go on to the AdsManager
 * in the container, whose events SetUpAdsEvents relays to the façade's own.
 */
#include "ads/monetization/monetization_manager.h"

#include "ads/mediation/ads_manager.h"
#include "engine/core/state.h"

using engine::Promise;

namespace Tovrin::Services::Monetization {
namespace {

using AdsContainer = ServiceContainer<Ads::AdsManager>;

struct Facade {
  std::unique_ptr<MonetizationManager> instance;
};

// On a problem the request is not run and its promise is rejected with the message of
// CheckService. std::invoke lets callers pass either a lambda or a plain member pointer.
template <class Display>
Promise<bool> DisplayOrReject(const AdsContainer& ads, Display display) {
  const auto problem = MonetizationManager::CheckService(ads);
  return problem ? Promise<bool>::Rejected(std::runtime_error(*problem)) : std::invoke(display, *ads.Service);
}

bool CheckOrLog(const AdsContainer& ads) {
  const auto problem = MonetizationManager::CheckService(ads);
  if (problem) engine::Log::Error(*problem);
  return !problem;
}

}  // namespace

MonetizationManager& MonetizationManager::Instance() {
  auto& instance = engine::State<Facade>().instance;
  // The slot is still empty while make_unique runs, so the constructor passes its own check. Once
  // it is filled, another construction throws.
  if (!instance) instance = std::make_unique<MonetizationManager>();
  return *instance;
}

MonetizationManager::MonetizationManager() {
  if (engine::State<Facade>().instance) throw std::logic_error("You shouldn't create a new instance of this class");
}

// Defined here because the header only declares AdsManager, and deleting one through a unique_ptr
// needs the complete type.
MonetizationManager::~MonetizationManager() = default;

bool MonetizationManager::IsRewardedReady() const {
  return IsAdsCorrectlyInit() && _adsContainer.Service->IsRewardedReady();
}

bool MonetizationManager::IsInterstitialReady() const {
  return IsAdsCorrectlyInit() && _adsContainer.Service->IsInterstitialReady();
}

bool MonetizationManager::IsDisplayingBanner() const {
  return IsAdsCorrectlyInit() && _adsContainer.Service->IsDisplayingBanner();
}

Promise<bool> MonetizationManager::DisplayInterstitial(std::string location, bool conditionalDisplay,
                                                       bool loadingScreen) {
  // The lambda runs before this call returns, so it may capture by reference and move the string
  // on.
  return DisplayOrReject(_adsContainer, [&](Ads::AdsManager& ads) {
    return ads.DisplayInterstitial(std::move(location), conditionalDisplay, loadingScreen);
  });
}

Promise<bool> MonetizationManager::DisplayRewarded(std::string location, std::function<void()> rewardCallback,
                                                   bool loadingScreen) {
  return DisplayOrReject(_adsContainer, [&](Ads::AdsManager& ads) {
    return ads.DisplayRewarded(std::move(location), std::move(rewardCallback), loadingScreen);
  });
}

Promise<bool> MonetizationManager::DisplayBanner() {
  return DisplayOrReject(_adsContainer, &Ads::AdsManager::DisplayBanner);
}

Promise<bool> MonetizationManager::ReDisplayBanner() {
  return DisplayOrReject(_adsContainer, &Ads::AdsManager::ReDisplayBanner);
}

void MonetizationManager::HideBanner() {
  // The argument saves that a banner was showing, which ReDisplayBanner needs to bring it back.
  if (CheckOrLog(_adsContainer)) _adsContainer.Service->HideBanner(true);
}

bool MonetizationManager::IsConditionalDisplay() const {
  return CheckOrLog(_adsContainer) && _adsContainer.Service->IsConditionalDisplay();
}

void MonetizationManager::SetUpAdsEvents() {
  // Each listener keeps a reference to this object's event, not a copy. A second call would add
  // the listeners again, and each event would then be raised twice.
  const auto relay = [](auto& from, const auto& to) { from.Add([&to](auto... arguments) { to(arguments...); }); };
  Ads::AdsManager& ads = *_adsContainer.Service;
  relay(ads.InterstitialLoaded, InterstitialLoaded);
  relay(ads.InterstitialStarted, InterstitialStarted);
  relay(ads.InterstitialClosed, InterstitialClosed);
  relay(ads.RewardedLoaded, RewardedLoaded);
  relay(ads.RewardedStarted, RewardedStarted);
  relay(ads.RewardedClosed, RewardedClosed);
  relay(ads.RewardedRewarded, RewardedRewarded);
  relay(ads.BannerLoaded, BannerLoaded);
  relay(ads.BannerShown, BannerShown);
  relay(ads.BannerHidden, BannerHidden);
}

}  // namespace Tovrin::Services::Monetization
