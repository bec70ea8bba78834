#include "analytics/module.h"

#include "engine/assets/type_registry.h"

namespace modules {

void RegisterAnalyticsTypes(engine::TypeRegistry& /*types*/) {}

}  // namespace modules
