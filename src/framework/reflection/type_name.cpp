#include "framework/reflection/type_name.h"

#include "engine/core/type_name.h"

namespace Tovrin {

std::string FullTypeName(const std::type_info& type) { return engine::DottedName(type); }

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  const size_t lastStop = name.rfind('.', name.find('<'));
  return lastStop == name.npos ? name : name.substr(lastStop + 1);
}

}  // namespace Tovrin
