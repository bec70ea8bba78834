/*
 * Drives one kind of advertisement through loading and display, with a promise for each of the
 * two. Work starts through the function pointers that ChoosePointer sets, and the provider's
 * answers come back through the events that Bind connects. A display uses up the loaded
 * advertisement, and its end starts the next load. The provider may answer inside a call and
 * continuations may start new work, so the order of the steps matters.
 */
#include "ads/mediation/ad_type_mechanism.h"

#include "ads/mediation/ads_events.h"
#include "engine/scene/template.h"
#include "framework/time/game_timer.h"

using engine::Promise;
using Tovrin::Services::ExternalServices::Ads::AdsEvents;
using Tovrin::Services::Monetization::Ads::Event::AdsDelegate;

namespace Tovrin::Services::Monetization::AdType {
namespace {

constexpr float FirstRetrySeconds = 0.5f;
constexpr float RetryFactor = 2;
// Counts the first attempt too: five retries follow it, after waits of 0.5, 1, 2, 4 and 8 seconds.
constexpr int MaxFailures = 6;

// A settled promise stays in its optional, so a value alone doesn't mean that work is under way.
bool IsPending(const std::optional<Promise<bool>>& promise) { return promise && !promise->IsSettled(); }

/// Takes a copy, since a continuation may replace the promise that it came from.
void ResolveIfPending(std::optional<Promise<bool>> promise, bool result) {
  if (promise) promise->Resolve(result);
}

}  // namespace

AdTypeMechanism::AdTypeMechanism(AD_TYPE type, Ads::IAdsProvider& provider)
    : _providerInstance(provider),
      _selfType(type),
      _loadingBackOff([this](int repetition) { Retry(repetition); }, FirstRetrySeconds, RetryFactor, MaxFailures) {
  // The derived constructor has not yet called ChoosePointer, so the provider must not start a
  // load or a display from inside this call.
  provider.RegisterMechanism(*this);
}

void AdTypeMechanism::Bind(AdsDelegate::AdLoaded& loaded, AdsDelegate::AdClosed& closed, AdsDelegate::AdShown& shown) {
  loaded.Add([this](std::string_view error) { OnAdLoaded(error); });
  closed.Add([this](std::string_view error) { OnAdClosed(error); });
  shown.Add([this] { OnAdShown(); });
}

Promise<bool> AdTypeMechanism::LoadAd() {
  if (_isAdReady) return Promise<bool>::Resolved(true);
  // Callers share a load whose first answer is still due. Once that attempt has failed the promise
  // is settled, so a new call starts over with a fresh back-off, even between retries.
  if (IsPending(_loadingAd)) return *_loadingAd;

  AdsEvents::StartLoadAd(_selfType);
  _loadingBackOff.Reset();
  _isInBackoff = false;
  Promise<bool> load = _loadingAd.emplace();
  // The provider is asked last, because it may answer inside the call.
  _startLoadTime = GameTimer::GetTime();
  _timeoutSequence.AfterRealTime(TIMEOUT_TIME, [this] { AdsEvents::TimeoutLoadAd(_selfType); });
  _loadingPointer();
  return load;
}

// Asks the provider directly, not through LoadAd, which would reset the back-off. The start time
// is kept, so the reported response time covers all attempts so far; the timeout is not armed
// again.
void AdTypeMechanism::Retry(int repetition) {
  AdsEvents::RetryLoadAd(_selfType, repetition);
  _isInBackoff = true;
  _loadingPointer();
}

void AdTypeMechanism::OnAdLoaded(std::string_view error) {
  // The clock is read and stopped first, because a continuation of the load may start the next one.
  const auto elapsed = static_cast<float>(GameTimer::GetTime() - _startLoadTime.value_or(0));
  _timeoutSequence.Cancel();
  // The start time is never cleared, so it is missing only when an answer comes before the first
  // LoadAd.
  if (!_startLoadTime && _selfType != AD_TYPE::BANNER) {
    engine::Log::Warning("AdsManager : No timeout sequence found, this shouldn't happen.");
  }

  Loaded(error);
  // Set before the promise resolves, because a waiting display may start in that continuation and
  // clear the flag again. The other order would mark a used advertisement as ready.
  _isAdReady = error.empty();
  ResolveIfPending(_loadingAd, _isAdReady);

  if (error.empty()) {
    AdsEvents::SuccessLoadAd(_selfType, elapsed);
    _loadingBackOff.Succeded();
  } else {
    _loadingBackOff.Failed();
    // A single failure sends no event of its own; this one waits for a retry to have run and the
    // back-off to have given up.
    if (_isInBackoff && _loadingBackOff.HasFailed()) AdsEvents::FailedLoadAd(_selfType, error, elapsed);
  }
}

Promise<bool> AdTypeMechanism::DisplayAd(std::string location, bool loadingScreen) {
  AdsEvents::ButtonClickedAd(_selfType, location);
  // A joining request counts as a click, but the running display keeps its own location.
  if (IsPending(_displayAd)) return *_displayAd;
  _oldLocation = std::move(location);

  // Read before LoadAd, which may finish inside the call. The load is asked for even when this
  // request ends as no fill, so that a later one can find an advertisement.
  const bool wasReady = _isAdReady;
  const Promise<bool> load = LoadAd();
  const auto& screen = Ads::AdsConfigProvider::Instance().LoadingScreenTemplate();
  if (!wasReady && !(loadingScreen && screen)) {
    AdsEvents::NoFillAd(_selfType, _oldLocation);
    return Promise<bool>::Resolved(false);
  }

  // Must exist before the display starts, since OnAdClosed may resolve it inside that call.
  const Promise<bool> display = _displayAd.emplace();
  _isAdReady ? StartDisplayAd() : WaitBehindLoadingScreen(load, *screen);
  return display.Then([this](bool result) { return AfterDisplayAd(result); });
}

void AdTypeMechanism::WaitBehindLoadingScreen(const Promise<bool>& load, const engine::Template& screen) {
  _isWaitingForLoad = true;
  // A failed load only takes the screen away; the display stays pending until this timer ends. If
  // a retry has succeeded within the two seconds, its advertisement is shown then, otherwise the
  // display ends as false.
  _loadingScreenTimer.AfterRealTime(LoadingScreenTime, [this] { _isAdReady ? StartDisplayAd() : GiveUpDisplay(); });
  if (!_loadingScreenInstance) _loadingScreenInstance = &screen.Instantiate();
  load.Then([this](bool loaded) {
    // An advertisement that comes after the wait is kept for the next request, not sprung on the player.
    if (_isWaitingForLoad) loaded ? StartDisplayAd() : RemoveLoadingScreen();
  });
}

void AdTypeMechanism::GiveUpDisplay() {
  // Waiting ends before the promise resolves, so a load that arrives later finds the flag down and
  // starts nothing.
  StopWaiting();
  AdsEvents::NoFillAd(_selfType, _oldLocation);
  ResolveIfPending(_displayAd, false);
}

void AdTypeMechanism::StopWaiting() {
  _isWaitingForLoad = false;
  _loadingScreenTimer.Cancel();
  RemoveLoadingScreen();
}

void AdTypeMechanism::RemoveLoadingScreen() {
  if (const auto screen = std::exchange(_loadingScreenInstance, {})) screen->Destroy();
}

void AdTypeMechanism::StartDisplayAd() {
  StopWaiting();
  // The advertisement counts as used before the provider is called. If it closes inside the call,
  // the LoadAd in AfterDisplayAd then asks for a new one instead of finding the old one ready.
  _isAdReady = false;
  _loadingAd.reset();
  AdsEvents::StartDisplayAd(_selfType, _oldLocation);
  _displayPointer();
}

bool AdTypeMechanism::AfterDisplayAd(bool result) {
  LoadAd();
  return result;
}

void AdTypeMechanism::CloseAd() {
  // Only the banner sets a close step. For the other kinds this releases the waiting caller and
  // asks nothing of the provider.
  ResolveIfPending(_displayAd, false);
  _closePointer();
}

void AdTypeMechanism::OnAdClosed(std::string_view error) {
  // A continuation of the display may ask for the next one, from another location.
  const std::string location = _oldLocation;
  Closed(error);
  if (!error.empty()) AdsEvents::FailedDisplayAd(_selfType, error, location);
  ResolveIfPending(_displayAd, error.empty());
  // A rewarded video is a success once it has rewarded, which the manager reports.
  if (error.empty() && _selfType != AD_TYPE::REWARDED) AdsEvents::SuccessDisplayAd(_selfType, location);
}

void RewardedTypeMechanism::ChoosePointer() {
  _loadingPointer = [this] { _providerInstance.LoadRewarded(); };
  _displayPointer = [this] { _providerInstance.DisplayRewarded(); };
  Bind(_providerInstance.RewardedLoaded, _providerInstance.RewardedClosed, _providerInstance.RewardedStarted);
}

void InterstitialTypeMechanism::ChoosePointer() {
  _loadingPointer = [this] { _providerInstance.LoadInterstitial(); };
  _displayPointer = [this] { _providerInstance.DisplayInterstitial(); };
  Bind(_providerInstance.InterstitialLoaded, _providerInstance.InterstitialClosed,
       _providerInstance.InterstitialStarted);
}

void BannerTypeMechanism::ChoosePointer() {
  _loadingPointer = [this] { _providerInstance.LoadBanner(); };
  _displayPointer = [this] {
    _providerInstance.DisplayBanner();
    // Undoes the clearing in StartDisplayAd, so the LoadAd that follows a display returns at once
    // and the banner can be shown again.
    _isAdReady = true;
  };
  _closePointer = [this] {
    // A hide during a load waits for its answer, good or bad.
    const Promise<bool> load = IsPending(_loadingAd) ? *_loadingAd : Promise<bool>::Resolved();
    load.Then([this](bool) { _providerInstance.HideBanner(); }).Catch(&engine::Log::Exception);
  };
  Bind(_providerInstance.BannerLoaded, _providerInstance.BannerHidden, _providerInstance.BannerShown);
}

}  // namespace Tovrin::Services::Monetization::AdType
