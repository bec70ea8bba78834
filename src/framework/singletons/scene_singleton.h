#pragma once

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "framework/reflection/type_name.h"

namespace Tovrin {

/// The base of a component of which a run has one: found in the scene or else made on a new object, and kept through
/// scene loads from its first use on. A class that overrides OnQuit or OnDestroy calls this one's too.
template <class T>
class SceneSingleton : public engine::Component {
public:
  /// Null, with a warning, once the application is quitting or the kept instance has been destroyed.
  static T* Instance() {
    Slot& slot = engine::State<Slot>();
    if (slot.applicationIsQuitting) {
      engine::Log::Warning("[SceneSingleton] Instance '" + FullTypeName<T>() +
                           "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    const std::lock_guard lock(slot.lock);
    if (!slot.instance) slot.instance = &FindOrCreate();
    return slot.instance.Get();
  }

  static void SetInstance(T* instance) { engine::State<Slot>().instance = instance; }

protected:
  void OnQuit() override { engine::State<Slot>().applicationIsQuitting = true; }

  void OnDestroy() override {
    Slot& slot = engine::State<Slot>();
    if (Owner().IsKeptOnSceneLoad()) slot.applicationIsQuitting = true;
    slot.instance = {};
  }

private:
  struct Slot {
    engine::Ref<T> instance;
    /// Recursive, because a new component may ask for the instance while it is being made.
    std::recursive_mutex lock;
    bool applicationIsQuitting = false;
  };

  static T& FindOrCreate() {
    const std::vector<T*> found = engine::Scenes::FindAll<T>();
    if (found.empty()) return Create();
    if (found.size() > 1) {
      engine::Log::Error(
          "[SceneSingleton] Something went really wrong  - there should never be more than 1 singleton! "
          "Reopenning the scene might fix it.");
    } else {
      found[0]->Owner().KeepOnSceneLoad();
      engine::Log::Info("[SceneSingleton] Using instance already created: " + found[0]->Owner().Name());
    }
    return *found[0];
  }

  static T& Create() {
    engine::SceneObject& object = engine::SceneObject::Create("~" + FullTypeName<T>());
    object.KeepOnSceneLoad();
    T& instance = object.Add<T>();
    engine::Log::Info("[SceneSingleton] An instance of " + FullTypeName<T>() + " is needed in the scene, so '" +
                      object.Name() + "' was created with KeepOnSceneLoad.");
    return instance;
  }
};

}  // namespace Tovrin
