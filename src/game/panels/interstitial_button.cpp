/*
 * An accepted press raises OnClick, then shows an interstitial if one is ready, then raises
 * AfterInter. ShowInterstitial reaches Finish either directly or through the promise chain, and
 * Finish ends the freeze before AfterInter. The component listens to its button only while it is
 * enabled.
 */
#include "game/panels/interstitial_button.h"

#include "ads/channel/ad_manager.h"
#include "ads/monetization/monetization_manager.h"
#include "engine/assets/type_builder.h"
#include "engine/ui/button.h"
#include "framework/time/sequence.h"
#include "game/analytics/analytics_controller.h"
#include "game/panels/ads_name.h"
#include "game/panels/origin_ads_rect.h"

namespace Pellmoor {

using namespace engine;
using Tovrin::Services::Monetization::MonetizationManager;

namespace {

constexpr float PressLockSeconds = 1;

}  // namespace

void InterstitialButton::Describe(TypeBuilder<InterstitialButton>& type) {
  type.Field("_location", &InterstitialButton::_location)
      .Field("OnClick", &InterstitialButton::OnClick)
      .Field("AfterInter", &InterstitialButton::AfterInter)
      .Operation("ShowInterstitial", &InterstitialButton::ShowInterstitial)
      .Operation("HideAds", &InterstitialButton::HideAds);
}

void InterstitialButton::OnCreate() { _button = &Require<Button>(); }

void InterstitialButton::OnEnable() { _button->onClick.Add(this, &InterstitialButton::ShowInterstitial); }

void InterstitialButton::OnDisable() { _button->onClick.RemoveOwnedBy(this); }

void InterstitialButton::ShowInterstitial() {
  // The exchange sets the lock and returns its old value: the first press reads false and goes on,
  // a second before the unlock reads true and returns.
  if (std::exchange(_clicked, true)) return;
  const auto unlock = [this] { _clicked = false; };
  Tovrin::Sequence::Run(this, unlock, PressLockSeconds);

  // Done on each accepted press, because Finish calls End even when no interstitial was ready and
  // Begin never ran.
  _freeze.RememberScale();
  OnClick();
  MonetizationManager& monetization = MonetizationManager::Instance();
  if (!monetization.IsCorrectlyInit() || !monetization.IsInterstitialReady()) return Finish();

  _freeze.Begin();
  // The first Catch logs a failed display and lets the chain go on, so Finish still runs; the last
  // one logs what Finish itself throws.
  monetization.DisplayInterstitial(_location, /*conditionalDisplay=*/true, /*loadingScreen=*/false)
      .While(this)
      .Catch([this](const std::exception_ptr& error) {
        Log::Warning("ShowInterstitial " + _location + " exception :: " + MessageOf(error));
      })
      .Then([this] { Finish(); })
      .Catch(&Log::Exception);
}

void InterstitialButton::Finish() {
  _freeze.End();
  AfterInter();
}

void InterstitialButton::HideAds() {
  OriginAdsRect::Instance()->HideAds(AdsName::load_msg);
  Zeko::ADManager::Instance()->OpenAd(AdsName::level_win);
  AnalyticsController::Instance()->winPanelShow = false;
  Log::Info("CloseWinPanel ===== ");
}

}  // namespace Pellmoor
