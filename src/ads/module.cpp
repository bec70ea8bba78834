#include "ads/module.h"

#include "engine/assets/type_registry.h"

namespace modules {

void RegisterAdsTypes(engine::TypeRegistry& /*types*/) {}

}  // namespace modules
