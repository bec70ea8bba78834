#include "framework/reflection/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Tovrin {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
  if (type == typeid(std::string)) return "std.string";
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  std::string name = readable ? readable.get() : type.name();
  ReplaceAll(name, "(anonymous namespace)::", "");
  ReplaceAll(name, "::", ".");
  return name;
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  const size_t lastStop = name.rfind('.', name.find('<'));
  return lastStop == name.npos ? name : name.substr(lastStop + 1);
}

}  // namespace Tovrin
