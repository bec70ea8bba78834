#include "ads/channel/service_singleton.h"

#include "engine/assets/type_registry.h"
#include "engine/core/replace_all.h"

namespace Zeko::Extend {

std::string SingletonInterfaceExtend::TagOf(std::string typeName) {
  return engine::ReplaceAll(std::move(typeName), "Manager", "");
}

std::unique_ptr<engine::Object> SingletonInterfaceExtend::CreateByTag(std::string_view tag) {
  const engine::TypeInfo* type = engine::Types().Find("Zeko." + std::string(tag) + "Android");
  return type ? type->Create<engine::Object>() : nullptr;
}

}  // namespace Zeko::Extend
