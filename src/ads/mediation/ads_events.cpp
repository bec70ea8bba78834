/*
 * Turns the steps in an advertisement's life into analytics events. Each load or display method
 * picks a base name, a status and an action, adds its own parameters and passes them to Send. Send
 * delivers the event in two forms, a detailed one for two named providers and a plain one for the
 * remaining gameplay providers. The counts of successful displays live in the shared Displays
 * state, which reads the cache when it is first made and is written back by each Send.
 */
#include "ads/mediation/ads_events.h"

#include <map>

#include "analytics/analytics_center.h"
#include "analytics/counting.h"
#include "analytics/providers/analytics_configs.h"
#include "data/cache/data_cache.h"
#include "engine/core/enum_name.h"
#include "engine/core/state.h"
#include "framework/text/letter_case.h"

using namespace engine;

namespace Tovrin::Services::ExternalServices::Ads {
namespace {

using namespace Analytics;
using AD_TYPE = AdsEvents::AD_TYPE;

// Gives "REWARDED count" for a rewarded video. The text is the key in the cached record, so
// changing it would lose the stored count; in lower case it also names the user property.
std::string CountKey(AD_TYPE type) { return EnumName(type) + " count"; }

/// The successful displays of each kind, read from the cache at their first use.
struct Displays {
  Displays() {
    const JSONObject record = DataCache::GetJSONObject(AdsEvents::CACHE_KEY);
    for (const AD_TYPE type : {AD_TYPE::REWARDED, AD_TYPE::INTERSTITIAL}) counts[type] = record[CountKey(type)].ToInt();
  }

  void Save() const {
    JSONObject record;
    for (const auto& [type, count] : counts) record.Set(CountKey(type), count);
    // The record doesn't expire and is kept on logout, so the counts go on across player sessions.
    DataCache::CacheJSONObject(AdsEvents::CACHE_KEY, record, DataCache::Forever, TIME_UNIT::Milliseconds,
                               /*keepOnLogout=*/true);
  }

  std::map<AD_TYPE, int> counts;
};

struct Step {
  std::string baseKey;
  STATUS status;
  ACTION action;
  // Stays 1 except for a successful display, which sends its running count.
  float value = 1;
};

void Send(const Step& step, AD_TYPE type, std::string_view location, const EventParameters& parameters) {
  const std::string kind = ToLower(EnumName(type));
  // The base "start load" and the kind REWARDED give "start load rewarded".
  const std::string name = step.baseKey + " " + kind;

  EventParameters plain;
  // Load events have no location, and the key is then left out rather than sent empty.
  if (!location.empty()) plain.Set("location", std::string(location));
  Tools::Extensions::DictionnaryExtensions::Add(plain, parameters, false);

  const ProviderNames wantingDetail{std::string(ProvidersNaming::AMPLITUDE),
                                    std::string(ProvidersNaming::G_TOVRALYTICS)};
  // A copy, so that the three extra fields below stay out of the plain form.
  EventParameters detailed = plain;
  detailed.Set("ad_event_status", ToLowerWords(EnumName(step.status)));
  detailed.Set("ad_event_action", ToLowerWords(EnumName(step.action)));
  detailed.Set("ad_type", kind);
  AnalyticsCenter::SendEvent(name, wantingDetail, step.value, detailed);

  ProviderNames others = AnalyticsCenter::GetGamePlayProviders();
  // Without this, a provider in both groups would receive the same event twice.
  for (const std::string& served : wantingDetail) std::erase(others, served);
  AnalyticsCenter::SendEvent(name, others, step.value, plain);
  // SuccessDisplayAd raises its count before it calls Send, so the new number is already in this
  // save.
  State<Displays>().Save();
}

// 1.25 seconds become 1250. The clamp keeps the value within the range of int, since converting a
// larger float would be undefined behaviour.
int WholeMilliseconds(float seconds) { return static_cast<int>(std::clamp(seconds * 1000, -2e9f, 2e9f)); }

}  // namespace

// Asking for the state creates it, so the cached counts are read now rather than at the first
// event.
void AdsEvents::Init() { State<Displays>(); }

void AdsEvents::InitializeAdProvider(INIT_STATE state, std::string_view providerName, Parameters parameters) {
  Init();
  parameters.Set("state", EnumName(state));
  parameters.Set("provider name", std::string(providerName));
  // Bypasses Send: this event belongs to no kind of advertisement, has no detailed form and saves
  // no counts.
  AnalyticsCenter::SendGamePlayEvent("initialize ad provider", 1, parameters);
}

void AdsEvents::StartLoadAd(AD_TYPE type, const Parameters& parameters) {
  Send({"start load", STATUS::START, ACTION::LOAD}, type, {}, parameters);
}

void AdsEvents::RetryLoadAd(AD_TYPE type, int index, Parameters parameters) {
  // The parameters come by value here, so the added key doesn't reach the caller's own set.
  parameters.Set("index", index);
  Send({"retry load", STATUS::RETRY, ACTION::LOAD}, type, {}, parameters);
}

void AdsEvents::SuccessLoadAd(AD_TYPE type, float time, Parameters parameters) {
  parameters.Set("response time", WholeMilliseconds(time));
  Send({"success load", STATUS::SUCCESS, ACTION::LOAD}, type, {}, parameters);
}

void AdsEvents::FailedLoadAd(AD_TYPE type, std::string_view error, float time, Parameters parameters) {
  parameters.Set("error", std::string(error));
  parameters.Set("response time", WholeMilliseconds(time));
  Send({"failed load", STATUS::FAILED, ACTION::LOAD}, type, {}, parameters);
}

void AdsEvents::TimeoutLoadAd(AD_TYPE type, const Parameters& parameters) {
  // Has the status of a failure although the load goes on, so one load can report a timeout and
  // later a success.
  Send({"timeout load", STATUS::FAILED, ACTION::LOAD}, type, {}, parameters);
}

void AdsEvents::ButtonClickedAd(AD_TYPE type, std::string_view location, const Parameters& parameters) {
  Send({"button clicked", STATUS::START, ACTION::BUTTON_CLICKED}, type, location, parameters);
}

void AdsEvents::NoFillAd(AD_TYPE type, std::string_view location) {
  Send({"no fill", STATUS::MISSED, ACTION::NO_FILL}, type, location, {});
}

void AdsEvents::StartDisplayAd(AD_TYPE type, std::string_view location, const Parameters& parameters) {
  Send({"start display", STATUS::START, ACTION::DISPLAY}, type, location, parameters);
}

void AdsEvents::SuccessDisplayAd(AD_TYPE type, std::string_view location, const Parameters& parameters) {
  // The reference stays valid through the calls below, because a std::map doesn't move its
  // entries.
  int& count = State<Displays>().counts[type];
  count = OneMore(count);
  // When a rewarded count goes from 4 to 5, the property "rewarded count" becomes 5 and the event
  // "success display rewarded" carries the value 5.
  AnalyticsCenter::SetUserProperty(ToLower(CountKey(type)), count);
  Send({"success display", STATUS::SUCCESS, ACTION::DISPLAY, static_cast<float>(count)}, type, location, parameters);
}

void AdsEvents::FailedDisplayAd(AD_TYPE type, std::string_view error, std::string_view location,
                                Parameters parameters) {
  parameters.Set("error", std::string(error));
  // A failed display leaves the count alone and carries the default value 1.
  Send({"failed display", STATUS::FAILED, ACTION::DISPLAY}, type, location, parameters);
}

void AdsEvents::SkippedAd(AD_TYPE type, std::string_view location, const Parameters& parameters) {
  Send({"skipped", STATUS::START, ACTION::SKIPPED}, type, location, parameters);
}

}  // namespace Tovrin::Services::ExternalServices::Ads
