#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/promise.h"
#include "engine/scene/component.h"

namespace engine {

/// The objects that were loaded from one scene file.
class Scene final : public Entity {
public:
  explicit Scene(std::string name) : _name(std::move(name)) {}

  /// Its path below "scenes/", without extension.
  const std::string& Name() const { return _name; }
  const std::vector<SceneObject*>& Roots() const { return _roots; }

private:
  friend class SceneObject;
  friend class World;

  std::string _name;
  std::vector<SceneObject*> _roots;
};

enum class LoadMode {
  Single,    ///< In place of every loaded scene; it becomes the active one.
  Additive,  ///< Beside them.
};

/// Loading scenes, and finding things in those that are loaded.
class Scenes {
public:
  /// Loads at the start of a later frame, one scene a frame, in the order asked. The promise resolves once the scene's
  /// components are created. A scene that is missing or faulty is logged, rejects it and leaves the world as it was.
  static Promise<Ref<Scene>> LoadAsync(std::string name, LoadMode mode);
  /// The build index is the position in "scenes/build_order".
  static Promise<Ref<Scene>> LoadAsync(int buildIndex, LoadMode mode);

  /// Loads now; a single load only between frames. Throws a ContentError where LoadAsync would reject.
  static Scene& Load(const std::string& name, LoadMode mode);
  static Scene& Load(int buildIndex, LoadMode mode);

  /// Destroys the objects that are still in the oldest loaded scene of that name. False when there is none.
  static bool Unload(std::string_view name);
  /// Moves the roots of `source` to the end of `destination`, and unloads the empty `source`.
  static void Merge(Scene& source, Scene& destination);

  /// The scene in which new root objects are made.
  static Scene& Active();
  /// Oldest first, without the part that is kept on scene loads.
  static std::vector<Scene*> Loaded();

  /// The first object of that name that is active in the scene.
  static SceneObject* FindObject(std::string_view name);

  /// Every T on an object that is active in the scene, in hierarchy order. It walks the world: keep the answer.
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> found;
    ForEachComponent([&found](Component& component) {
      if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
    });
    return found;
  }

  template <class T>
  static T* Find() {
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
  }

  /// Before the next frame, calls the registered operation of that name, which takes one text, on the components of
  /// the object of that name. A message that nobody receives is logged as an error. Safe from any thread.
  static void SendMessage(std::string objectName, std::string operation, std::string text);

  static int ObjectCount();

private:
  friend class Runtime;

  static void ForEachComponent(const std::function<void(Component&)>& visit);
  static void CompleteNextLoad();
};

}  // namespace engine
