#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string ReadableName(std::type_index type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

std::string DottedName(std::type_index type) {
  if (type == typeid(std::string)) return "std.string";
  std::string name = ReadableName(type);
  ReplaceAll(name, "(anonymous namespace)::", "");
  ReplaceAll(name, "::", ".");
  return name;
}

}  // namespace engine
