/*
 * Prepares analytics events and user properties and passes them to the providers named by the
 * caller. Init discovers the registered providers, starts those that have a configuration and
 * opens the dispatcher last. Events are normalised, counted and given the current context when
 * they are reported, while their identifiers and the copies for each provider are made at
 * delivery. The dispatcher, the source of identifiers and the flag that keeps Init to one run are
 * shared through State<Hub>.
 */
#include "analytics/analytics_center.h"

#include <fmt/core.h>

#include "analytics/counting.h"
#include "analytics/device_identifier_manager.h"
#include "analytics/dispatcher.h"
#include "engine/assets/type_registry.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/host.h"
#include "engine/platform/preferences.h"
#include "framework/device/tovriner_checker.h"
#include "framework/log/velto_log.h"
#include "framework/text/letter_case.h"

using namespace engine;

namespace Tovrin::Services::ExternalServices::Analytics {
namespace {

using Keys = EventParametersKeys;

struct Hub {
  bool initCalled = false;
  Dispatcher dispatcher;
  /// A source of its own, so that reporting an event never changes the game's luck.
  RandomGenerator identifiers{Platform().device->RandomSeed() ^ static_cast<std::uint64_t>(Time::WallClockMs())};
};

std::vector<IAnalyticsProvider*> DiscoverProviders(Dispatcher& dispatcher) {
  std::vector<IAnalyticsProvider*> providers;
  for (const TypeInfo* type : Types().DerivedFrom(typeid(IAnalyticsProvider))) {
    auto provider = type->Create<IAnalyticsProvider>();
    // The plain pointer is taken first, because the next line moves the ownership into the
    // dispatcher.
    providers.push_back(provider.get());
    dispatcher.Add(std::move(provider));
  }
  return providers;
}

void StartIfConfigured(IAnalyticsProvider& provider) {
  for (const auto& entry : AnalyticsProviderConfig::Instance().configurations) {
    // Names match in any case and the first match wins. A provider without an entry is not
    // started, though the dispatcher still holds it.
    if (!EqualsIgnoringCase(entry->Name(), provider.Name())) continue;
    provider.SetUserConsent(true);
    provider.Init(entry);
    return;
  }
}

template <class Filter>
ProviderNames NamesOf(Filter wanted) {
  ProviderNames names;
  for (const auto& entry : AnalyticsProviderConfig::Instance().configurations) {
    if (std::invoke(wanted, *entry)) names.push_back(entry->Name());
  }
  return names;
}

void NormalizeKeys(EventParameters& parameters) {
  for (const std::string& key : parameters.Keys()) {
    const std::string normal = ToLowerWords(key);
    const bool isNull = std::holds_alternative<std::nullptr_t>(parameters[key]);
    // A null value is dropped, a key that changes is moved by setting the new one before removing
    // the old, and a key that is normal already is left alone.
    if (!isNull && normal != key) parameters.Set(normal, parameters[key]);
    if (isNull || normal != key) parameters.Remove(key);
  }
}

int CountOccurrence(const std::string& eventName) {
  const std::string key = "event_occurence_" + eventName;
  const int count = OneMore(Preferences::GetInt(key));
  Preferences::SetInt(key, count);
  return count;
}

void AddIfAbsent(EventParameters& parameters, std::string_view key, EventValue value) {
  if (!parameters.ContainsKey(key)) parameters.Add(key, std::move(value));
}

std::string NewSendIdentifier() {
  RandomGenerator& random = State<Hub>().identifiers;
  // Drawn in a statement of its own, because C++ leaves the evaluation order of function arguments
  // open. At second 1700000000, draws of 1 and 255 give
  // 1700000000_000000000000000100000000000000ff.
  const std::uint64_t high = random.NextBits();
  return fmt::format("{}_{:016x}{:016x}", AnalyticsCenter::GetCurrentUtcTimestamp(), high, random.NextBits());
}

void DeliverEvent(const std::string& key, const ProviderNames& providers, float value,
                  const EventParameters& parameters) {
  if (providers.empty()) Log::Warning("Event " + key + " couldn't be sent because no provider was given.");
  // One identifier is drawn for the whole delivery. It goes only into the copies for providers
  // whose name contains "tovralytics", in any case, so the parameters themselves stay unchanged
  // for the others.
  const std::string identifier = NewSendIdentifier();
  for (const std::string& name : providers) {
    EventParameters copy = parameters;
    if (ToLower(name).find("tovralytics") != std::string::npos) copy.Set("id", identifier);
    State<Hub>().dispatcher.Deliver(name, [key, value, copy = std::move(copy)](IAnalyticsProvider& provider) mutable {
      provider.SendEvent(key, value, std::move(copy));
    });
  }
}

void DeliverToEach(const ProviderNames& providers, const Dispatcher::Delivery& delivery) {
  if (providers.empty()) return;
  // The names and the delivery are captured as copies, since the work may run after this call has
  // returned.
  State<Hub>().dispatcher.WhenOpen([providers, delivery] {
    for (const std::string& name : providers) State<Hub>().dispatcher.Deliver(name, delivery);
  });
}

}  // namespace

void AnalyticsCenter::Init() {
  Hub& hub = State<Hub>();
  if (std::exchange(hub.initCalled, true)) return;

  const std::vector<IAnalyticsProvider*> providers = DiscoverProviders(hub.dispatcher);
  SetUserProperty("is Tovriner", TovrinerChecker::TovrinerChecker::IsTovriner());
  for (IAnalyticsProvider* provider : providers) StartIfConfigured(*provider);
  if (DeviceIdentifierManager::CanUseDeviceIdentifier()) {
    SetUserProperty(Keys::DEVICE_ID, DeviceIdentifierManager::GetDeviceIdentifier().value_or(""), GetAllProviders());
  }
  // Opened last, so that deliveries waiting for it meet providers that have been started.
  hub.dispatcher.Open();
}

void AnalyticsCenter::SendEvent(std::string_view key, const ProviderNames& providers, float value,
                                EventParameters& parameters) {
  // The warning does not end the call: the event is still normalised, which changes the caller's
  // parameters and raises the event's count.
  if (providers.empty()) VeltoLog::LogWarning(LogSource::Analytics, "No providers defined, not sending anything!");
  std::string name(key);
  NormalizeEvent(name, parameters);
  // The parameters are normalised above and copied here, so a delayed delivery still carries the
  // menu, mode and level of the moment of the report.
  State<Hub>().dispatcher.WhenOpen(
      [name, providers, value, parameters] { DeliverEvent(name, providers, value, parameters); });
}

void AnalyticsCenter::SetUserProperty(std::string_view key, UserPropertyValue value, const ProviderNames& providers) {
  DeliverToEach(providers, [name = std::string(key), value = std::move(value)](IAnalyticsProvider& provider) {
    std::visit([&](const auto& typed) { provider.SetUserProperty(name, typed); }, value);
  });
}

void AnalyticsCenter::SaveUserProperties(const ProviderNames& providers) {
  DeliverToEach(providers, &IAnalyticsProvider::SaveUserProperties);
}

void AnalyticsCenter::RegisterProvidersInitCallBack(std::string_view providerName, std::function<void()> callback) {
  const Dispatcher& dispatcher = State<Hub>().dispatcher;
  // Callers have to wait until Init has opened the dispatcher; before that the callback is dropped
  // without a message.
  if (!dispatcher.IsOpen()) return;
  if (IAnalyticsProvider* provider = dispatcher.Find(providerName)) {
    provider->RegisterInitializationCallBack(std::move(callback));
  } else {
    Log::Warning(fmt::format("The provider '{}' you registered a CallBack for can't be found", providerName));
  }
}

ProviderNames AnalyticsCenter::GetAllProviders() {
  // These are the configured names, whether or not a provider of that name was discovered.
  return NamesOf([](const AnalyticsConfigTemplate&) { return true; });
}

ProviderNames AnalyticsCenter::GetGamePlayProviders() { return NamesOf(&AnalyticsConfigTemplate::UseForGamePlay); }

ProviderNames AnalyticsCenter::GetGamePlayProviders(std::string_view exceptName) {
  ProviderNames names = GetGamePlayProviders();
  // The comparison is exact, case included, unlike the one in StartIfConfigured.
  std::erase(names, exceptName);
  return names;
}

ProviderNames AnalyticsCenter::GetUAProviders() { return NamesOf(&AnalyticsConfigTemplate::UseForUA); }

void AnalyticsCenter::NormalizeEvent(std::string& eventName, EventParameters& parameters) {
  Keys::RenameForbiddenKeys(eventName, parameters, Keys::eventReservedKeys);
  eventName = ToLowerWords(eventName);
  NormalizeKeys(parameters);

  // Comes after NormalizeKeys, so a caller's value under another spelling counts as present and a
  // null one as absent. The count is evaluated as an argument and so goes up even when the caller
  // supplied one.
  AddIfAbsent(parameters, Keys::EVENT_OCC, CountOccurrence(eventName));
  const AnalyticsContext& context = Context();
  if (!context.lastOpenedMenuName.empty()) AddIfAbsent(parameters, Keys::MENU, context.lastOpenedMenuName);
  if (!context.lastModeNameStarted.empty()) AddIfAbsent(parameters, Keys::MODE, context.lastModeNameStarted);
  // Level 0 is added; a negative level is left out.
  if (context.lastLevelStarted >= 0) AddIfAbsent(parameters, Keys::LEVEL, context.lastLevelStarted);
}

AnalyticsContext& AnalyticsCenter::Context() { return State<AnalyticsContext>(); }

// The integer division drops the milliseconds: 1999 gives "1".
std::string AnalyticsCenter::GetCurrentUtcTimestamp() { return std::to_string(Time::WallClockMs() / 1000); }

}  // namespace Tovrin::Services::ExternalServices::Analytics
