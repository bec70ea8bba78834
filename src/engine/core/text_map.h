#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A hash map with text keys that can be searched without making a std::string.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

}  // namespace engine
