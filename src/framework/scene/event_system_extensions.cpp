#include "framework/scene/event_system_extensions.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"

namespace Tovrin::Tools::Extensions::EventSystemExtensions {

using namespace engine;

bool IsTouchOverUIObject(const EventSystem* /*eventSystem*/) {
  return std::ranges::any_of(EventSystem::RaycastAll(Input::PointerPosition()),
                             [](const SceneObject* hit) { return hit->IsActive() && hit->Get<Button>(); });
}

}  // namespace Tovrin::Tools::Extensions::EventSystemExtensions
