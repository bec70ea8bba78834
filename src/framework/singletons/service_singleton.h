#pragma once

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "framework/reflection/type_name.h"

namespace Tovrin {

/// A plainer SceneSingleton: one that is found stays in its scene, and one that is made goes onto the object named
/// like the type. Main thread only.
template <class T>
class ServiceSingleton : public engine::Component {
public:
  /// Null once an instance has been destroyed.
  static T* Instance() {
    Slot& slot = engine::State<Slot>();
    if (slot.applicationIsQuitting) return nullptr;
    if (!slot.instance) {
      const std::vector<T*> found = engine::Scenes::FindAll<T>();
      if (found.size() > 1) engine::Log::Error("More than 1!");
      slot.instance = found.empty() ? &Create() : found[0];
    }
    return slot.instance.Get();
  }

protected:
  void OnDestroy() override {
    engine::Log::Info("[ServiceSingleton] Destroyed");
    engine::State<Slot>() = {.instance = {}, .applicationIsQuitting = true};
  }

  std::string mTag;

private:
  struct Slot {
    engine::Ref<T> instance;
    bool applicationIsQuitting = false;
  };

  static T& Create() {
    const std::string name = ShortTypeName<T>();
    engine::Log::Info("Instance Name: " + name);
    engine::SceneObject* object = engine::Scenes::FindObject(name);
    if (!object) object = &engine::SceneObject::Create(name);
    object->KeepOnSceneLoad();
    return object->Add<T>();
  }
};

}  // namespace Tovrin
