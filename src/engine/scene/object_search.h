#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/data.h"
#include "engine/scene/scene_object.h"

namespace engine {

using ObjectFilter = std::function<bool(const SceneObject&)>;

// The searches behind the references in scene data. Each fails at `place` when it finds nothing, or two objects that
// are equally near.

/// The object that a reference such as "Panel/Close" means, seen from `owner`.
SceneObject& FindReferenced(SceneObject& owner, std::string_view reference, const Data& place);

/// The object that a path means when it is looked for below `top` only.
SceneObject& FindPathBelow(SceneObject& top, std::string_view path, const Data& place);

/// The object nearest to `owner` that passes the filter; `what` describes it for the error.
SceneObject& FindNearest(SceneObject& owner, const ObjectFilter& filter, std::string_view what, const Data& place);

/// The object's first component of that type, if it has one.
Component* FindComponent(const SceneObject& object, const TypeInfo& type);
/// The object itself for the type SceneObject, and otherwise its component of that type.
Entity& FindPart(SceneObject& object, const TypeInfo& type, const Data& place);

}  // namespace engine
