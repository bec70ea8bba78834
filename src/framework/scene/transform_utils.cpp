#include "framework/scene/transform_utils.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"

namespace Tovrin::Tools::Extensions::TransformUtils {
namespace {

using namespace engine;

Vec3 Changed(Vec3 current, Vec3 wanted) { return glm::mix(wanted, current, glm::isnan(wanted)); }

}  // namespace

void Reset(SceneObject& object) {
  object.SetPosition(Vec3(0));
  object.SetRotation(NoRotation);
  object.SetLocalScale(Vec3(1));
}

void ApplyFrom(SceneObject& destination, const SceneObject& source) {
  destination.SetPosition(source.Position());
  destination.SetRotation(source.Rotation());
  destination.SetLocalScale(source.LocalScale());
}

void SetPosition(SceneObject& object, float x, float y, float z) {
  object.SetPosition(Changed(object.Position(), {x, y, z}));
}

void SetLocalPosition(SceneObject& object, float x, float y, float z) {
  object.SetLocalPosition(Changed(object.LocalPosition(), {x, y, z}));
}

void SetRotation(SceneObject& object, float x, float y, float z) {
  object.SetRotation(FromEuler(Changed(ToEuler(object.Rotation()), {x, y, z})));
}

void SetLocalRotation(SceneObject& object, float x, float y, float z) {
  object.SetLocalEulerAngles(Changed(object.LocalEulerAngles(), {x, y, z}));
}

void SetScale(SceneObject& object, float x, float y, float z) {
  object.SetLocalScale(Changed(object.LocalScale(), {x, y, z}));
}

Vec3 RandomPointInside(Vec3 size) {
  const auto across = [](float length) { return Random().Range(-length / 2, length / 2); };
  return {across(size.x), across(size.y), across(size.z)};
}

void Rescale(RectTransform& rect, float width, float height, RESCALE_MODE mode) {
  const Vec2 size = rect.Size();
  if (size.x == 0 || size.y == 0) throw std::invalid_argument("\"" + rect.Owner().Name() + "\" has no area to rescale");
  const auto [fitting, covering] = std::minmax({width / size.x, height / size.y});
  rect.SetSize(size * (mode == RESCALE_MODE::FIT ? fitting : covering));
}

void ForAllChildren(const SceneObject& object, const std::function<void(SceneObject&)>& action) {
  for (SceneObject* child : std::vector(object.Children())) action(*child);
}

SceneObject* FindChildWithName(SceneObject& object, std::string_view name) {
  if (object.Name() == name) return &object;
  if (SceneObject* child = object.FindChild(name)) return child;
  for (SceneObject* child : object.Children()) {
    if (SceneObject* found = FindChildWithName(*child, name)) return found;
  }
  return nullptr;
}

std::vector<SceneObject*> FindChildrenWithName(SceneObject& object, std::string_view name) {
  std::vector<SceneObject*> found;
  if (object.Name() == name) found.push_back(&object);
  for (SceneObject* child : object.Children())
    std::ranges::copy(FindChildrenWithName(*child, name), back_inserter(found));
  return found;
}

}  // namespace Tovrin::Tools::Extensions::TransformUtils
