#pragma once

#include "engine/ui/rect_transform.h"

namespace Guider {

/// Rectangles that a guide is given. Absent and destroyed ones are ignored.
using Rectangles = std::vector<engine::Ref<engine::RectTransform>>;

/// An element that is lifted above the dark layer, and the place to which it goes back.
struct ContentInfo {
  engine::Ref<engine::RectTransform> me;
  engine::Ref<engine::SceneObject> parent;
  int index = 0;
};

}  // namespace Guider
