#pragma once

#include <string_view>

namespace engine {

/// `text` without the white space at its ends.
constexpr std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(WhiteSpace);
  return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(WhiteSpace) + 1 - first);
}

}  // namespace engine
