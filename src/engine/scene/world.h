#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scenes.h"

namespace engine {

/// Owns the scenes and objects of a run and makes their callbacks. The runtime drives it; the game goes through
/// Scenes, SceneObject and Component.
class World {
public:
  World();

  SceneObject& CreateObject(std::string name, SceneObject* parent, Scene& scene);
  int ObjectCount() const { return static_cast<int>(_objects.size()); }

  Scene& AddScene(std::string name);
  /// Dooms the scene and the objects in it.
  void RemoveScene(Scene& scene);
  /// The kept part first, then the loaded scenes from the oldest on.
  std::vector<Scene*> AllScenes() const;
  Scene& KeptScene() const { return *_scenes.front(); }
  Scene& ActiveScene();
  void SetActiveScene(Scene& scene) { _activeScene = &scene; }

  /// Puts a live component in line for its OnStart or, after that, for the phases that it wants.
  void Enlist(Component& component);
  void StartPending();
  void Run(Phase phase);

  void TellFocus(bool hasFocus);
  void TellPause(bool paused);
  void TellQuit();

  void RemoveAtEndOfFrame(SceneObject& object) { _doomedObjects.emplace_back(&object); }
  void RemoveAtEndOfFrame(Component& component) { _doomedComponents.emplace_back(&component); }
  /// Makes the last callbacks of everything doomed, and frees it.
  void RemoveDoomed();
  /// Frees an object that never came to life, and everything below it, now.
  void Discard(SceneObject& object);
  /// Destroys everything, the kept part last.
  void Clear();

  /// Sorts components into the order in which callbacks reach them.
  static void SortForCallbacks(std::vector<Ref<Component>>& components);

private:
  struct PhaseList {
    std::vector<Ref<Component>> components;
    std::vector<Ref<Component>> joining;
  };

  void TellEveryComponent(const std::function<void(Component&)>& tell);
  /// These make the last callbacks, and answer whether any were still to be made.
  bool RetireDoomed();
  bool RetireSubtree(SceneObject& object);
  bool Retire(Component& component);
  void Free(SceneObject& object);
  void Free(Component& component);

  std::vector<std::unique_ptr<Scene>> _scenes;
  Ref<Scene> _activeScene;
  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::vector<Ref<Component>> _unstarted;
  std::array<PhaseList, 3> _phases;
  std::vector<Ref<SceneObject>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace engine
