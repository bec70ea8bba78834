#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analytics/event_parameters.h"

namespace Tovrin::Services::ExternalServices::Analytics {

using ProviderNames = std::vector<std::string>;
using UserPropertyValue = std::variant<std::string, bool, int, float>;

/// Where the player is, as the event catalogues last said. The hub adds it to every event. Not saved.
struct AnalyticsContext {
  std::string lastOpenedMenuName;
  std::string lastModeNameStarted;
  /// -1 until a game has been started.
  int lastLevelStarted = -1;
};

/// The one entry for analytics: it normalises each event and hands it to providers chosen by name. Main thread only.
///
/// Sending never waits. A ready provider has the event before the call returns. Whatever is sent before Init is kept,
/// and for a provider that is not ready the newest MaxWaiting events and properties; they are delivered in order once
/// it is.
/// A name that no provider has exactly is skipped, and a provider that throws loses that one event.
class AnalyticsCenter {
public:
  static constexpr std::size_t MaxWaiting = 256;

  /// Creates one of every registered provider and starts those that the configuration names. Only the first call does
  /// anything. Throws when two providers share a name; nothing is delivered in that run.
  static void Init();

  /// `parameters` is normalised in place. An empty provider list is warned about; the event still counts.
  static void SendEvent(std::string_view key, const ProviderNames& providers, float value, EventParameters& parameters);
  static void SendEvent(std::string_view key, const ProviderNames& providers, float value,
                        EventParameters&& parameters = {}) {
    SendEvent(key, providers, value, parameters);
  }

  template <class Parameters = EventParameters>
  static void SendGamePlayEvent(std::string_view key, float value, Parameters&& parameters = {}) {
    SendEvent(key, GetGamePlayProviders(), value, parameters);
  }
  template <class Parameters = EventParameters>
  static void SendUAEvent(std::string_view key, float value, Parameters&& parameters = {}) {
    SendEvent(key, GetUAProviders(), value, parameters);
  }

  static void SetUserProperty(std::string_view key, UserPropertyValue value, const ProviderNames& providers = {});
  static void SaveUserProperties(const ProviderNames& providers = {});

  /// Does nothing before Init, and warns about an unknown provider.
  static void RegisterProvidersInitCallBack(std::string_view providerName, std::function<void()> callback);

  /// Names from the configuration, in its order.
  static ProviderNames GetAllProviders();
  static ProviderNames GetGamePlayProviders();
  static ProviderNames GetGamePlayProviders(std::string_view exceptName);
  static ProviderNames GetUAProviders();

  /// Puts the name and the keys into lower case with spaces for underscores, after moving reserved keys out of the
  /// way, and drops null values. Then counts the occurrence, and adds it and the context.
  static void NormalizeEvent(std::string& eventName, EventParameters& parameters);

  static AnalyticsContext& Context();
  /// Whole Unix seconds, in decimal.
  static std::string GetCurrentUtcTimestamp();
};

}  // namespace Tovrin::Services::ExternalServices::Analytics
