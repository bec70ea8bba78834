#pragma once

#include "engine/scene/scene_object.h"

namespace Zeko::Extend::Sys {

/// A direct child of that name, or else the first that the same search finds below each child in turn.
inline engine::SceneObject* FindChild(const engine::SceneObject& trans, std::string_view goName) {
  if (engine::SceneObject* direct = trans.FindChild(goName)) return direct;
  for (const engine::SceneObject* child : trans.Children()) {
    if (engine::SceneObject* found = FindChild(*child, goName)) return found;
  }
  return nullptr;
}

}  // namespace Zeko::Extend::Sys
