/*
 * Loads templates from JSON documents and makes copies of them through a SceneBuilder, in the
 * order Build, ReadFields, Create.
 */
#include "engine/scene/template.h"

#include "engine/assets/type_builder.h"
#include "engine/scene/scene_builder.h"

namespace engine {

void Template::Describe(TypeBuilder<Template>& type) {
  type.Loader(".json", [](const std::string& file, std::string) {
    // Documents are named without extension: "templates/door.json" asks for "templates/door".
    return std::make_shared<Template>(Resources::RequireDocument(file.substr(0, file.rfind('.'))));
  });
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
  SceneBuilder builder(Scenes::Active());
  SceneObject& object = builder.Build(Root(), parent);
  builder.ReadFields();
  builder.Create();
  return object;
}

}  // namespace engine
