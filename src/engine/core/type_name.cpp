/*
 * Turns the compiler's type names into readable ones through the C++ ABI's demangler, falling back
 * to the raw name when that fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/replace_all.h"

namespace engine {

std::string ReadableName(std::type_index type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

std::string DottedName(std::type_index type) {
  // Demangled, this would come out as a basic_string template with its arguments.
  if (type == typeid(std::string)) return "std.string";
  return ReplaceAll(ReplaceAll(ReadableName(type), "(anonymous namespace)::", ""), "::", ".");
}

}  // namespace engine
