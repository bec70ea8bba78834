/*
 * Enters the analytics configurations, providers and test behaviour in the type registry under
 * their full names. The registry is what the rest of the module enumerates:
 * AnalyticsProviderConfig::SetupConfiguration makes its list from the classes registered as
 * derived from AnalyticsConfigTemplate. A new configuration class thus gets its entry by being
 * added here, with no change to that list's code.
 */
#include "analytics/module.h"

#include "analytics/analytics_test_behaviour.h"
#include "analytics/providers/providers.h"
#include "engine/assets/type_registry.h"

namespace modules {

void RegisterAnalyticsTypes(engine::TypeRegistry& types) {
  using namespace Tovrin::Services::ExternalServices::Analytics;
  const std::string space = "Tovrin.Services.ExternalServices.Analytics.";

  types.Add<AnalyticsProviderConfig>(space + "AnalyticsProviderConfig");
  types.Add<AnalyticsConfigTemplate>(space + "AnalyticsConfigTemplate");
  // The second type argument names the base under which DerivedFrom finds the class. Without it,
  // SetupConfiguration would not come across this configuration.
  types.Add<AdjustAnalyticsConfig, AnalyticsConfigTemplate>(space + "AdjustAnalyticsConfig");
  types.Add<EditorAnalyticsProviderConfiguration, AnalyticsConfigTemplate>(space +
                                                                           "EditorAnalyticsProviderConfiguration");
  types.Add<FacebookAnalyticsConfig, AnalyticsConfigTemplate>(space + "FacebookAnalyticsConfig");
  types.Add<FirebaseAnalyticsConfig, AnalyticsConfigTemplate>(space + "FirebaseAnalyticsConfig");
  types.Add<GameAnalyticsConfig, AnalyticsConfigTemplate>(space + "GameAnalyticsConfig");
  types.Add<TenjinAnalyticsConfig, AnalyticsConfigTemplate>(space + "TenjinAnalyticsConfig");
  types.Add<WebGLAnalyticsConfig, AnalyticsConfigTemplate>(space + "WebGLAnalyticsConfig");

  types.Add<IAnalyticsProvider>(space + "IAnalyticsProvider");
  // AdjustProvider and FacebookAnalytics inherit through PlaceholderProvider, yet they name
  // IAnalyticsProvider as their base, because PlaceholderProvider itself is not registered.
  types.Add<AdjustProvider, IAnalyticsProvider>(space + "AdjustProvider");
  types.Add<FacebookAnalytics, IAnalyticsProvider>(space + "FacebookAnalytics");
  types.Add<GameAnalyticsProvider, IAnalyticsProvider>(space + "GameAnalyticsProvider");

  types.Add<AnalyticsTestBehaviour>(space + "AnalyticsTestBehaviour");
}

}  // namespace modules
