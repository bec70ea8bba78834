#pragma once

namespace engine {
class TypeRegistry;
}

namespace Pellmoor {

// Each folder lists its own types, in its types.cpp.
void RegisterOfferTypes(engine::TypeRegistry& types);
void RegisterPanelTypes(engine::TypeRegistry& types);
void RegisterValueTypes(engine::TypeRegistry& types);

}  // namespace Pellmoor
