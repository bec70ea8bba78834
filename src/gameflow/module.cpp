#include "gameflow/module.h"

#include "engine/assets/type_registry.h"

namespace modules {

void RegisterGameFlowTypes(engine::TypeRegistry& /*types*/) {}

}  // namespace modules
