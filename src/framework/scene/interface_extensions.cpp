#include "framework/scene/interface_extensions.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/platform/host.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"

namespace Tovrin {

using namespace engine;

int VeltoRectTrasformExtensions::CountCornersVisibleFrom(const RectTransform* rect, const Camera* /*camera*/) {
  if (!rect) return 0;
  const Vec2 size = Platform().device->ScreenSize();
  const Rect screen{0, 0, size.x, size.y};
  return static_cast<int>(
      std::ranges::count_if(rect->WorldCorners(), [&](Vec3 corner) { return screen.Contains(corner); }));
}

bool Tools::Extensions::EventSystemExtensions::IsTouchOverUIObject(const EventSystem* /*eventSystem*/) {
  return std::ranges::any_of(EventSystem::RaycastAll(Input::PointerPosition()),
                             [](const SceneObject* hit) { return hit->IsActive() && hit->Get<Button>(); });
}

}  // namespace Tovrin
