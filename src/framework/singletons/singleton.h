#pragma once

#include <memory>

#include "engine/core/state.h"

namespace Tovrin::Tools::Class {

/// The base of a plain class that has one object in a run, made at the first use. A class whose constructor is private
/// names Singleton<T> as a friend. Main thread only.
template <class T>
class Singleton {
public:
  static T& Instance() {
    std::unique_ptr<Made>& made = engine::State<std::unique_ptr<Made>>();
    if (!made) made = std::make_unique<Made>();
    return made->instance;
  }

private:
  struct Made {
    Made() : instance() {}
    T instance;
  };
};

}  // namespace Tovrin::Tools::Class

namespace Tovrin {
using Tools::Class::Singleton;
}
