#pragma once

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/state.h"

namespace Pellmoor {

/// Gives a controller of the game scene its `Instance`: the one of its class that was registered in this run.
template <class T>
class Registered {
public:
  /// Empty before one is registered and after it is gone.
  static engine::Ref<T> Instance() { return engine::State<Slot>().instance; }

  /// Replaces whichever was registered.
  static void SetInstance(T* controller) { engine::State<Slot>().instance = controller; }

protected:
  /// Keeps another one that is registered already, and then logs the warning, if there is one.
  static void RegisterFirst(T* controller, std::string_view warning = {}) {
    if (!Instance() || Instance().Get() == controller) {
      SetInstance(controller);
    } else if (!warning.empty()) {
      engine::Log::Warning(warning);
    }
  }

private:
  struct Slot {
    engine::Ref<T> instance;
  };
};

}  // namespace Pellmoor
