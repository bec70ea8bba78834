#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/shown_widget.h"

namespace engine {
class Texture;
}

namespace playtest {

/// The pixels of the screen that some widgets draw, as the picture shows them: those where what they lay down has an
/// alpha of at least 16 in 255. Their triangles are filled as the renderer fills them, through their sprites and
/// letters, however they are turned, squashed or cut to a fill amount, so that a transparent corner or the margin of a
/// picture is no part of them. A light that adds itself to the picture, with an alpha of 0, draws nothing here. Only
/// what lies on the screen counts.
class DrawnPixels {
public:
  /// Adds what a shown widget draws now, at the canvases' present scale.
  void Add(const engine::ShownWidget& shown);

  /// The number of pixels, drawn by neither, that keep the two apart, counting a diagonal step as one: 0 when they
  /// share a pixel or touch, even at a corner. `most` when there are at least that many, or when either draws nothing.
  int AirTo(const DrawnPixels& other, int most) const;

private:
  struct Corner {
    engine::Vec2 position{0};
    engine::Vec2 uv{0};
    float alpha = 0;
  };
  struct Triangle {
    std::array<Corner, 3> corners;
    const engine::Texture* texture = nullptr;
  };
  /// Pixels drawn side by side in a row, from `first` up to `end`.
  struct Run {
    int first = 0, end = 0;
  };
  /// Pixels from `min` up to `end`, which is not in it.
  struct Box {
    engine::Size2 min{0}, end{0};

    bool IsEmpty() const { return end.x <= min.x || end.y <= min.y; }
  };
  /// The runs of each row of a box, from the bottom.
  struct Drawing {
    Box box;
    std::vector<std::vector<Run>> rows;

    const std::vector<Run>* Row(int y) const;
  };

  /// The number of steps between the nearest pixels of two rows' runs, each sorted from left to right.
  static int StepsBetween(const std::vector<Run>& a, const std::vector<Run>& b);

  /// What is drawn inside a box.
  Drawing DrawnWithin(Box box) const;

  std::vector<Triangle> _triangles;
  /// Round all that the triangles cover on the screen.
  Box _bounds;
};

}  // namespace playtest
