#pragma once

#include "engine/core/math.h"

namespace engine {

class Data;

/// A place in a rectangle. Files give one of nine names, such as "center" or "topLeft", or the two shares.
struct Alignment {
  void Read(const Data& data);

  /// Of the width and the height: (0, 0) is the bottom left and (1, 1) the top right.
  Vec2 share{0.5f};
};

}  // namespace engine
