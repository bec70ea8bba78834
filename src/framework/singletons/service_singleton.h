#pragma once

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "framework/reflection/type_name.h"

namespace Tovrin {

/// The first T in the scenes, with an error when there are several. Without one, a new T on the object that is named
/// like the type, which is made if need be and is then kept through scene loads.
template <class T>
T& FindOrAddService() {
  const std::vector<T*> placed = engine::Scenes::FindAll<T>();
  if (placed.size() > 1) engine::Log::Error("More than 1!");
  if (!placed.empty()) return *placed.front();

  const std::string name = ShortTypeName<T>();
  engine::Log::Info("Instance Name: " + name);
  engine::SceneObject* found = engine::Scenes::FindObject(name);
  engine::SceneObject& object = found ? *found : engine::SceneObject::Create(name);
  object.KeepOnSceneLoad();
  return object.Add<T>();
}

/// A plainer SceneSingleton, whose instance is that of FindOrAddService. Main thread only.
template <class T>
class ServiceSingleton : public engine::Component {
public:
  /// Null once an instance has been destroyed.
  static T* Instance() {
    Slot& slot = engine::State<Slot>();
    if (slot.applicationIsQuitting) return nullptr;
    if (!slot.instance) slot.instance = &FindOrAddService<T>();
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
};

}  // namespace Tovrin
