#include "framework/scene/scene_object_extensions.h"

namespace Tovrin::Tools::Extensions::SceneObjectExtensions {

using engine::SceneObject;

void SetActiveIfNeeded(ObjectRef object, bool active) {
  if (!IsDestroyed(object) && object->IsActive() != active) object->SetActive(active);
}

void SetLayerToAllChildren(SceneObject& object, int layer) {
  object.SetLayer(layer);
  for (SceneObject* child : object.Children()) SetLayerToAllChildren(*child, layer);
}

std::string GetHierarchyName(const SceneObject& object) {
  return object.Parent() ? GetHierarchyName(*object.Parent()) + "." + object.Name() : object.Name();
}

}  // namespace Tovrin::Tools::Extensions::SceneObjectExtensions
