#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {
class Camera;
}  // namespace engine

/// Where a rectangle of the interface lies. The interface is drawn over the scene, so no camera has a say in it.
namespace Tovrin::VeltoRectTrasformExtensions {

/// How many of its corners are on the screen; 0 for null. The screen's right and top edges are outside.
int CountCornersVisibleFrom(const engine::RectTransform* rect, const engine::Camera* camera = nullptr);

inline bool IsFullyVisibleFrom(const engine::RectTransform* rect, const engine::Camera* camera) {
  return CountCornersVisibleFrom(rect, camera) == 4;
}
inline bool IsVisibleFrom(const engine::RectTransform* rect, const engine::Camera* camera) {
  return CountCornersVisibleFrom(rect, camera) > 0;
}
inline bool IsFullyVisible(const engine::RectTransform* rect) { return IsFullyVisibleFrom(rect, nullptr); }
inline bool IsVisible(const engine::RectTransform* rect) { return IsVisibleFrom(rect, nullptr); }

/// Each puts one edge so far inside its anchor, and leaves the others where they are.
inline void SetLeft(engine::RectTransform& rect, float left) { rect.SetOffsetMin({left, rect.OffsetMin().y}); }
inline void SetRight(engine::RectTransform& rect, float right) { rect.SetOffsetMax({-right, rect.OffsetMax().y}); }
inline void SetTop(engine::RectTransform& rect, float top) { rect.SetOffsetMax({rect.OffsetMax().x, -top}); }
inline void SetBottom(engine::RectTransform& rect, float bottom) { rect.SetOffsetMin({rect.OffsetMin().x, bottom}); }

}  // namespace Tovrin::VeltoRectTrasformExtensions
