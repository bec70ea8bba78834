#pragma once

#include <string_view>

namespace engine {

class TypeRegistry;

/// A library of the program, as the runtime sees it: a name and the one list of its types and start hooks.
struct Module {
  std::string_view name;
  void (*registerTypes)(TypeRegistry& types);
};

}  // namespace engine
