#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `text` with `to` in place of each `from`. An empty `from` matches nothing.
inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace engine
