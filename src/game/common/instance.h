#pragma once

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "engine/scene/scenes.h"

// A component that the game scene has once gets its static `Instance()` from one of the two bases here: Registered when
// it must not be reached before the start-up has come to it, and LookedUp when it is ready as soon as it exists.

namespace Pellmoor {

/// Where this run keeps its one T. It reads as empty once that is destroyed.
template <class T>
engine::Ref<T>& InstanceSlot() {
  struct Slot {
    engine::Ref<T> instance;
  };
  return engine::State<Slot>().instance;
}

/// The instance is the one that has put itself forward.
template <class T>
class Registered {
public:
  /// Empty before one is registered and after it is gone.
  static engine::Ref<T> Instance() { return InstanceSlot<T>(); }

protected:
  /// Replaces whichever was registered.
  static void Register(T* controller) { InstanceSlot<T>() = controller; }

  /// Keeps another one that is registered already, and then logs the warning, if there is one.
  static void RegisterFirst(T* controller, std::string_view warning = {}) {
    if (!Instance() || Instance().Get() == controller) {
      Register(controller);
    } else if (!warning.empty()) {
      engine::Log::Warning(warning);
    }
  }
};

/// The instance is searched for when it is first asked for, and kept.
template <class T>
class LookedUp {
public:
  /// Never one of a class derived from T. Empty when the scene has none.
  static engine::Ref<T> Instance() {
    engine::Ref<T>& instance = InstanceSlot<T>();
    if (!instance) instance = Find();
    return instance;
  }

private:
  static T* Find() {
    for (T* candidate : engine::Scenes::FindAll<T>()) {
      if (typeid(*candidate) == typeid(T)) return candidate;
    }
    return nullptr;
  }
};

}  // namespace Pellmoor
