#include "engine/module.h"

#include "engine/assets/type_registry.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

void RegisterCoreTypes(TypeRegistry& types) {
  types.Add<Object>("Engine.Object");
  types.Add<Asset>("Engine.Asset");
  types.Add<Component>("Engine.Component");
  types.Add<SceneObject>("Engine.SceneObject");
  types.Add<Template>("Engine.Template");
}

}  // namespace

void RegisterTypes(TypeRegistry& types) {
  RegisterCoreTypes(types);
  RegisterGraphicsTypes(types);
}

}  // namespace engine
