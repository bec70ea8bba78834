#pragma once

#include <vector>

#include "engine/assets/data.h"
#include "engine/scene/scenes.h"

namespace engine {

/// Turns scene data into objects, all or nothing. A scene file is {"objects": [...]}, and an object is
///
///     { "name": "Door", "template": "templates/door",
///       "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": 1, "active": true, "tag": "", "layer": 0,
///       "components": { "Door": { "_animator": ".", "order": -1, "enabled": true } },
///       "children": [ ... ],
///       "overrides": { "Handle": { "components": { ... } } } }
///
/// with every key optional. With a "template", that is built first and the other keys change it: fields go into the
/// components that it already has, children are added, and "overrides" change objects below it, found by name.
///
/// Build, then ReadFields, which both throw a ContentError on a fault, and then Create. A builder that is destroyed
/// before Create takes its objects away again, and none of their callbacks has run: that is how content is checked.
class SceneBuilder {
public:
  explicit SceneBuilder(Scene& scene) : _scene(scene) {}
  ~SceneBuilder();
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  /// Makes the objects and their empty components.
  SceneObject& Build(const Data& object, SceneObject* parent = nullptr);
  void BuildScene(const Data& scene);

  /// Fills the components, which can now refer to each other.
  void ReadFields();

  /// Calls every OnCreate, and then every OnEnable.
  void Create();

private:
  struct Unread {
    Component* component;
    Data fields;
  };

  void Apply(const Data& data, SceneObject& object, int depth);
  void ApplyComponent(const Data& fields, SceneObject& object);

  Scene& _scene;
  std::vector<SceneObject*> _objects;
  std::vector<Component*> _components;
  std::vector<Unread> _unread;
};

}  // namespace engine
