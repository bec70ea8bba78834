#pragma once

#include <string_view>
#include <vector>

#include "engine/core/trimmed.h"

namespace engine {

/// The pieces of a text between its separators, empty ones included. An empty text has none.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; !text.empty() && start <= text.size(); start += pieces.back().size() + 1) {
    pieces.push_back(text.substr(start, text.find(separator, start) - start));
  }
  return pieces;
}

/// The same without the white space around each piece, and without those that are then empty.
inline std::vector<std::string_view> Words(std::string_view text, char separator) {
  std::vector<std::string_view> words = Split(text, separator);
  for (std::string_view& word : words) word = Trimmed(word);
  std::erase(words, "");
  return words;
}

}  // namespace engine
