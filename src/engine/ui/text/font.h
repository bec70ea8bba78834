#pragma once

#include <memory>

#include "engine/ui/drawing/atlas.h"

namespace engine {

/// The typeface of every text, with Latin and Chinese characters. Reach it through State<Font>().
class Font {
public:
  /// One picture of a character. Lengths are in pixels.
  struct Glyph {
    char32_t character = 0;
    float size = 0;
    bool bold = false;
    /// Makes it this much thicker all round.
    float outline = 0;
    /// How far to the right of a whole pixel it starts.
    float shift = 0;
  };

  /// Throws, naming the file, when the font does not load.
  Font();
  ~Font();

  bool Has(char32_t character) const;
  /// How far the character moves the pen, as a share of the text's size.
  float Advance(char32_t character, bool bold) const;
  /// White, with its shape in the alpha, placed from the pen on the baseline. A missing character is a box.
  Atlas::Patch Render(const Glyph& glyph) const;

private:
  struct Face;
  std::unique_ptr<Face> _face;
};

}  // namespace engine
