/*
 * Hands one type registry to the registration function of each area of the game in turn. A new
 * area's types are registered by this call only once its function is added to the list.
 */
#include "game/module.h"

#include "game/types.h"

namespace modules {

void RegisterGameTypes(engine::TypeRegistry& types) {
  Pellmoor::RegisterBiomeTypes(types);
  Pellmoor::RegisterColonyTypes(types);
  Pellmoor::RegisterDeveloperTypes(types);
  Pellmoor::RegisterEconomyTypes(types);
  Pellmoor::RegisterGameAnalyticsTypes(types);
  Pellmoor::RegisterGuideTypes(types);
  Pellmoor::RegisterOfferTypes(types);
  Pellmoor::RegisterPanelTypes(types);
  Pellmoor::RegisterPromotionTypes(types);
  Pellmoor::RegisterStageTypes(types);
  Pellmoor::RegisterStartupTypes(types);
  Pellmoor::RegisterValueTypes(types);
}

}  // namespace modules
