/*
 * Gives a provider what it takes from outside: its mechanisms, the manager's settings and the
 * mediation configuration that bears its name.
 */
#include "ads/mediation/ads_provider.h"

#include "ads/mediation/ads_manager.h"
#include "framework/text/letter_case.h"

namespace Tovrin::Services::Monetization::Ads {

void IAdsProvider::RegisterMechanism(AdType::AdTypeMechanism& mechanism) {
  _mechanisms.emplace(mechanism.Type(), &mechanism);
}

void IAdsProvider::SetupConfigurations(const AdsManager& managerInstance) {
  GenericConfiguration = &managerInstance.Settings();
  const auto& mediation = GenericConfiguration->MediationConfig();
  // Names match in any case. Without a match SpecificConfiguration stays as it was, and only the
  // editor's provider goes without a warning.
  if (mediation && EqualsIgnoringCase(mediation->Name(), Name())) {
    SpecificConfiguration = mediation;
  } else if (Name() != "EngineEditorAds") {
    engine::Log::Warning("Couldn't retrieve configuration for " + Name());
  }
}

}  // namespace Tovrin::Services::Monetization::Ads
