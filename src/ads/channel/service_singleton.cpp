#include "ads/channel/service_singleton.h"

#include "engine/assets/type_registry.h"

namespace Zeko::Extend {

std::string SingletonInterfaceExtend::TagOf(std::string typeName) {
  constexpr std::string_view Word = "Manager";
  for (std::size_t at = typeName.find(Word); at != std::string::npos; at = typeName.find(Word, at)) {
    typeName.erase(at, Word.size());
  }
  return typeName;
}

std::unique_ptr<engine::Object> SingletonInterfaceExtend::CreateByTag(std::string_view tag) {
  const engine::TypeInfo* type = engine::Types().Find("Zeko." + std::string(tag) + "Android");
  return type ? type->Create<engine::Object>() : nullptr;
}

}  // namespace Zeko::Extend
