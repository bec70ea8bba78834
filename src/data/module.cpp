#include "data/module.h"

#include "engine/assets/type_registry.h"

namespace modules {

void RegisterDataTypes(engine::TypeRegistry& /*types*/) {}

}  // namespace modules
