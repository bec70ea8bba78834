#pragma once

#include "engine/ui/alignment.h"

namespace engine {

/// How a text is set. Lengths are in the units of the space that it is drawn in.
struct TextStyle {
  float size = 40;
  bool bold = false;
  Alignment align;
  /// Multiplies the distance between lines.
  float lineSpacing = 1;
  /// Breaks lines at the rectangle's edge: between words, and between Chinese characters.
  bool wrap = false;
  /// Sets the text smaller where it would not fit the rectangle.
  bool fit = false;
  /// Reads <color=red>, <color=#rrggbb>, <size=30> and <b>, each closed by its </...>. Anything else shows as written.
  bool markup = true;

  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  /// Where the drop shadow lies from the text; there is none at (0, 0).
  Vec2 shadow{0};
  Color shadowColor{0, 0, 0, 0.5f};
};

}  // namespace engine
