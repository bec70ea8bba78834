#pragma once

#include <typeinfo>

#include "engine/core/state.h"
#include "engine/scene/scenes.h"

namespace Pellmoor {

/// Gives a component that the game scene has once its `Instance`: looked up when it is first asked for, and kept.
template <class T>
class LookedUp {
public:
  /// Never one of a class derived from T. Empty when the scene has none.
  static engine::Ref<T> Instance() {
    engine::Ref<T>& instance = engine::State<Slot>().instance;
    if (!instance) instance = Find();
    return instance;
  }

private:
  struct Slot {
    engine::Ref<T> instance;
  };

  static T* Find() {
    for (T* candidate : engine::Scenes::FindAll<T>()) {
      if (typeid(*candidate) == typeid(T)) return candidate;
    }
    return nullptr;
  }
};

}  // namespace Pellmoor
