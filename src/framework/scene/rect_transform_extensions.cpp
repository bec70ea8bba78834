#include "framework/scene/rect_transform_extensions.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/platform/host.h"

namespace Tovrin::VeltoRectTrasformExtensions {

using namespace engine;

int CountCornersVisibleFrom(const RectTransform* rect, const Camera* /*camera*/) {
  if (!rect) return 0;
  const Vec2 size = Platform().device->ScreenSize();
  const Rect screen{0, 0, size.x, size.y};
  return static_cast<int>(
      std::ranges::count_if(rect->WorldCorners(), [&](Vec3 corner) { return screen.Contains(corner); }));
}

}  // namespace Tovrin::VeltoRectTrasformExtensions
