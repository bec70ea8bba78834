#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `text` with "%XX" in place of every byte that is not a letter from A to Z, a digit, or one of `keptMarks`.
inline std::string PercentEncoded(std::string_view text, std::string_view keptMarks) {
  constexpr std::string_view Digits = "0123456789ABCDEF";
  std::string encoded;
  for (const char letter : text) {
    const auto isIn = [letter](char first, char last) { return letter >= first && letter <= last; };
    if (isIn('a', 'z') || isIn('A', 'Z') || isIn('0', '9') || keptMarks.find(letter) != keptMarks.npos) {
      encoded += letter;
    } else {
      const auto byte = static_cast<unsigned char>(letter);
      encoded += {'%', Digits[byte / 16], Digits[byte % 16]};
    }
  }
  return encoded;
}

}  // namespace engine
