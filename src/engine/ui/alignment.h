#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// One of the nine places in a rectangle.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
constexpr std::array<std::string_view, 9> EnumNames(Alignment) {
  return {"bottomLeft", "bottom", "bottomRight", "left", "center", "right", "topLeft", "top", "topRight"};
}

/// The place as shares of the width and the height: (0, 0) is the bottom left and (1, 1) the top right.
inline Vec2 ShareOf(Alignment place) { return Vec2(static_cast<int>(place) % 3, static_cast<int>(place) / 3) / 2.0f; }

}  // namespace engine
