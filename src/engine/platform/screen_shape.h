#pragma once

#include "engine/core/math.h"

namespace engine {

/// Whether a screen of that size in pixels is wide (landscape) rather than tall. It is the one test of the shape: the
/// interface's design area and layouts and the camera's view all follow it.
inline bool IsWideScreen(Vec2 size) { return size.x > size.y; }

}  // namespace engine
