#include "game/module.h"

#include "engine/assets/type_registry.h"

namespace modules {

void RegisterGameTypes(engine::TypeRegistry& /*types*/) {}

}  // namespace modules
