#include "framework/module.h"

#include "engine/assets/type_registry.h"

namespace modules {

void RegisterFrameworkTypes(engine::TypeRegistry& /*types*/) {}

}  // namespace modules
