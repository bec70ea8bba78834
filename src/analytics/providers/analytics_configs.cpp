/*
 * Loads the analytics configuration list on first use and completes it from the type registry.
 * Instance keeps the list in engine state and runs SetupConfiguration once before handing it out,
 * so its callers see one entry for each registered configuration class. The Describe methods tie
 * the keys of the stored data to the fields.
 */
#include "analytics/providers/analytics_configs.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/core/state.h"
#include "framework/text/letter_case.h"

using namespace engine;

namespace Tovrin::Services::ExternalServices::Analytics {
namespace {

using Entry = std::shared_ptr<AnalyticsConfigTemplate>;

// Holds the shared pointer that keeps the list alive, so the reference from Instance is good only
// while this state keeps the same pointer.
struct LoadedList {
  std::shared_ptr<AnalyticsProviderConfig> instance;
};

// Compares type identity, not kinship, so an object of a further derived class does not match. The
// static cast relies on the caller passing only types derived from AnalyticsConfigTemplate. Null
// assets are skipped.
template <class Assets>
Entry FirstOfClass(const Assets& assets, const TypeInfo& type) {
  for (const auto& asset : assets) {
    if (asset && &asset->Type() == &type) return std::static_pointer_cast<AnalyticsConfigTemplate>(asset);
  }
  return nullptr;
}

}  // namespace

void AnalyticsConfigTemplate::Describe(TypeBuilder<AnalyticsConfigTemplate>& type) {
  type.Field("linkToMenu", &AnalyticsConfigTemplate::_linkToMenu)
      .Field("useForGamePlay", &AnalyticsConfigTemplate::_useForGamePlay)
      .Field("useForUA", &AnalyticsConfigTemplate::_useForUA);
}

// Names only the fields that this class adds; those of the base are described above.
void AdjustAnalyticsConfig::Describe(TypeBuilder<AdjustAnalyticsConfig>& type) {
  type.Field("ForProduction", &AdjustAnalyticsConfig::ForProduction)
      .Field("AdjustAppTokenIOS", &AdjustAnalyticsConfig::AdjustAppTokenIOS)
      .Field("AdjustAppTokenAndroid", &AdjustAnalyticsConfig::AdjustAppTokenAndroid);
}

void AnalyticsProviderConfig::Describe(TypeBuilder<AnalyticsProviderConfig>& type) {
  type.Field("configurations", &AnalyticsProviderConfig::configurations);
}

AnalyticsProviderConfig& AnalyticsProviderConfig::Instance() {
  auto& instance = State<LoadedList>().instance;
  if (!instance) {
    instance = Resources::Load<AnalyticsProviderConfig>(std::string(filePath) + "/" + std::string(fileName));
    // Without a stored asset the list starts empty, and SetupConfiguration then fills it.
    if (!instance) instance = std::make_shared<AnalyticsProviderConfig>();
    instance->SetupConfiguration();
  }
  return *instance;
}

// The new list is built aside because FirstOfClass still searches the old one. If the old list
// holds two Adjust entries, the first is kept and the second is dropped.
void AnalyticsProviderConfig::SetupConfiguration() {
  std::vector<Entry> entries;
  for (const TypeInfo* type : Types().DerivedFrom(typeid(AnalyticsConfigTemplate))) {
    Entry entry = FirstOfClass(configurations, *type);
    if (!entry) entry = FirstOfClass(Resources::Loaded(), *type);
    entries.push_back(entry ? entry : type->Create<AnalyticsConfigTemplate>());
  }
  // Letter case does not affect the order, so "firebase" still comes before "GameAnalytics".
  // Entries with equal names stay in the registry's order.
  std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return ToLower(entry->Name()); });
  configurations = std::move(entries);
}

}  // namespace Tovrin::Services::ExternalServices::Analytics
