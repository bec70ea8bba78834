/*
 * Declares the functions that add each folder's types to a registry passed in by the caller.
 */
#pragma once

namespace engine {
// The registry is only passed by reference here, so a forward declaration is enough; a file that
// calls Add on it has to include its full header.
class TypeRegistry;
}

namespace Pellmoor {

// Each folder lists its own types, in its types.cpp.
void RegisterBiomeTypes(engine::TypeRegistry& types);
void RegisterColonyTypes(engine::TypeRegistry& types);
void RegisterDeveloperTypes(engine::TypeRegistry& types);
void RegisterEconomyTypes(engine::TypeRegistry& types);
void RegisterGameAnalyticsTypes(engine::TypeRegistry& types);
void RegisterGuideTypes(engine::TypeRegistry& types);
void RegisterOfferTypes(engine::TypeRegistry& types);
void RegisterPanelTypes(engine::TypeRegistry& types);
void RegisterPromotionTypes(engine::TypeRegistry& types);
void RegisterStageTypes(engine::TypeRegistry& types);
void RegisterStartupTypes(engine::TypeRegistry& types);
void RegisterValueTypes(engine::TypeRegistry& types);

}  // namespace Pellmoor
