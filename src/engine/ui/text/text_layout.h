#pragma once

#include "engine/ui/text/markup.h"

namespace engine {

/// A text set in a rectangle. It depends on no pixel size, so lines break alike in every window.
struct TextLayout {
  struct Placed {
    /// With its size as it is drawn, after any shrinking to fit.
    Letter letter;
    /// Where it starts on the baseline.
    Vec2 pen{0};
  };

  TextLayout(std::string_view text, const TextStyle& style, Color color, Rect area);

  /// Every character, and last a line feed that marks the text's end.
  std::vector<Placed> letters;
  /// Below 1 when the text was shrunk to fit.
  float scale = 1;
};

}  // namespace engine
