#pragma once

#include <string>

namespace engine {

/// The name of a member of an enumeration that has `EnumNames`. Throws std::out_of_range for any other value.
template <class Enum>
std::string EnumName(Enum member) {
  return std::string(EnumNames(member).at(static_cast<std::size_t>(member)));
}

}  // namespace engine
