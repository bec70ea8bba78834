#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text/text_style.h"

namespace engine {

/// One character of a text, as its style and the markup around it would have it drawn.
struct Letter {
  char32_t character = 0;
  /// The byte of the text at which it starts.
  std::size_t offset = 0;
  Color color;
  float size = 0;
  bool bold = false;
};

/// A tag that is unknown or malformed, or that closes nothing, stays in the text. A colour keeps the alpha of `color`.
std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style, Color color);

}  // namespace engine
