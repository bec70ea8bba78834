#pragma once

#include <string>
#include <string_view>

namespace Tovrin {

/// Changes the letters A to Z only, whatever the device's language.
inline std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

inline std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& letter : upper) {
    if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
  }
  return upper;
}

inline bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
  return ToLower(left) == ToLower(right);
}

}  // namespace Tovrin
