#pragma once

#include "engine/core/math.h"

namespace engine {

/// The largest rectangle with the proportions of `shape` that fits into `area`, in its middle.
inline Rect FitInside(Rect area, Vec2 shape) {
  const Vec2 scales = area.Size() / shape;
  const Vec2 size = shape * glm::min(scales.x, scales.y);
  const Vec2 corner = area.Center() - size / 2.0f;
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace engine
