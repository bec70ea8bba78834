#pragma once

#include "ads/mediation/ad_type.h"
#include "analytics/event_parameters.h"

namespace Tovrin::Services::ExternalServices::Ads {

enum class STATUS { START, FAILED, SUCCESS, RETRY, MISSED };
constexpr std::array<std::string_view, 5> EnumNames(STATUS) {
  return {"START", "FAILED", "SUCCESS", "RETRY", "MISSED"};
}

enum class ACTION { BUTTON_CLICKED, DISPLAY, LOAD, NO_FILL, SKIPPED };
constexpr std::array<std::string_view, 5> EnumNames(ACTION) {
  return {"BUTTON_CLICKED", "DISPLAY", "LOAD", "NO_FILL", "SKIPPED"};
}

enum class INIT_STATE { START, FAILED, DONE, RETRY };
constexpr std::array<std::string_view, 4> EnumNames(INIT_STATE) { return {"START", "FAILED", "DONE", "RETRY"}; }

/// The analytics events of the mediation layer, one for each step in an advertisement's life and named after the step
/// and the kind, such as "success display rewarded". An empty location is left out. Times are in seconds.
class AdsEvents {
public:
  using AD_TYPE = Monetization::AdType::AD_TYPE;
  using Parameters = Analytics::EventParameters;

  static constexpr std::string_view CACHE_KEY = "ADS_EVENTS_DATA";

  /// Reads the stored counts, once. Every event does it by itself.
  static void Init();

  static void InitializeAdProvider(INIT_STATE state, std::string_view providerName, Parameters parameters = {});

  static void StartLoadAd(AD_TYPE type, const Parameters& parameters = {});
  static void RetryLoadAd(AD_TYPE type, int index, Parameters parameters = {});
  static void SuccessLoadAd(AD_TYPE type, float time, Parameters parameters = {});
  static void FailedLoadAd(AD_TYPE type, std::string_view error, float time, Parameters parameters = {});
  static void TimeoutLoadAd(AD_TYPE type, const Parameters& parameters = {});

  static void ButtonClickedAd(AD_TYPE type, std::string_view location, const Parameters& parameters = {});
  static void NoFillAd(AD_TYPE type, std::string_view location);
  static void StartDisplayAd(AD_TYPE type, std::string_view location, const Parameters& parameters = {});
  /// Its value is the number of that kind's displays: ever, or for banners in this run.
  static void SuccessDisplayAd(AD_TYPE type, std::string_view location, const Parameters& parameters = {});
  static void FailedDisplayAd(AD_TYPE type, std::string_view error, std::string_view location,
                              Parameters parameters = {});
  static void SkippedAd(AD_TYPE type, std::string_view location, const Parameters& parameters = {});
};

}  // namespace Tovrin::Services::ExternalServices::Ads
