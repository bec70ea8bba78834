#pragma once

#include <functional>

#include "engine/ui/rect_transform.h"

/// Operations on components. What they wait for is a routine of the component: when its object is destroyed or becomes
/// inactive first, the action is never called.
namespace Velto::Tools::Extensions::ComponentExtensions {

/// True from the call that destroys it or its object.
inline bool IsDestroyed(engine::Ref<engine::Component> component) { return !component || component->IsDoomed(); }

/// Without a positive delay, the action is called inside this call.
void ExecuteWithDelay(engine::Component& component, float delay, std::function<void()> action,
                      bool usesRealTime = false);

/// Calls the action as soon as the condition holds, which is tested at once and then once a frame.
void Wait(engine::Component& component, std::function<bool()> condition, std::function<void()> action);

/// Destroys a scene object or a component.
template <class Target>
void ForceDestroy(const engine::Component& /*component*/, Target& target) {
  target.Destroy();
}

/// Null for a component that is no part of an interface.
inline engine::RectTransform* GetRectTransform(const engine::Component& component) {
  return component.Get<engine::RectTransform>();
}

}  // namespace Velto::Tools::Extensions::ComponentExtensions
