#pragma once

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"

/// Operations on scene objects. An object counts as destroyed from the call that destroys it.
namespace Tovrin::Tools::Extensions::SceneObjectExtensions {

using ObjectRef = engine::Ref<engine::SceneObject>;

inline bool IsDestroyed(ObjectRef object) { return !object || object->IsDoomed(); }

/// Whether it exists and belongs to a scene's content, and not to the program.
inline bool IsSceneObject(ObjectRef object) {
  return !IsDestroyed(object) && object->Flags() == engine::HideFlags::None;
}

/// Does nothing to an object that is destroyed.
void SetActiveIfNeeded(ObjectRef object, bool active);

inline std::vector<engine::SceneObject*> GetChildren(const engine::SceneObject& object) { return object.Children(); }

/// Null for an object that is no part of an interface.
inline engine::RectTransform* GetRectTransform(const engine::SceneObject& object) {
  return object.Get<engine::RectTransform>();
}

/// The object's own layer too.
void SetLayerToAllChildren(engine::SceneObject& object, int layer);

/// From the root down: "Canvas.Panel.Close".
std::string GetHierarchyName(const engine::SceneObject& object);

}  // namespace Tovrin::Tools::Extensions::SceneObjectExtensions

namespace Tovrin::Tools::Extensions::SceneObjectUtils {

/// On a scene object, or on that of a component.
template <class T, class Holder>
bool HasComponent(const Holder& holder) {
  return holder.template Get<T>() != nullptr;
}

}  // namespace Tovrin::Tools::Extensions::SceneObjectUtils
