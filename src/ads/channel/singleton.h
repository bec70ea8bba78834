#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>

#include "engine/core/state.h"
#include "framework/reflection/type_name.h"

namespace Zeko::Extend {

class ISingleton {
public:
  virtual ~ISingleton() = default;
  virtual void OnSingletonInit() = 0;
};

/// Makes the classes that nobody else may make: each keeps its default constructor private and befriends this one.
class SingletonCreator {
public:
  /// Throws for a T without such a constructor, and passes on what OnSingletonInit throws.
  template <class T>
  static std::unique_ptr<T> CreateSingleton() {
    constexpr bool IsOursToMake = requires { new T(); };
    if constexpr (IsOursToMake && !std::is_default_constructible_v<T>) {
      std::unique_ptr<T> instance(new T());
      static_cast<ISingleton&>(*instance).OnSingletonInit();
      return instance;
    } else {
      throw std::logic_error("Non-Public Constructor() not found! in " + Tovrin::FullTypeName<T>());
    }
  }
};

/// A plain object of which a run has one, made on first use from any thread.
template <class T>
class Singleton : public ISingleton {
public:
  /// A creation that throws is tried again at the next call.
  static T& Instance() {
    Shared& shared = engine::State<Shared>();
    const std::lock_guard hold(shared.lock);
    if (!shared.instance) shared.instance = SingletonCreator::CreateSingleton<T>();
    return *shared.instance;
  }

  /// Destroys the instance; the next use makes another.
  virtual void Dispose() {
    Shared& shared = engine::State<Shared>();
    const std::lock_guard hold(shared.lock);
    shared.instance.reset();
  }

  void OnSingletonInit() override {}

private:
  struct Shared {
    std::mutex lock;
    std::unique_ptr<T> instance;
  };
};

}  // namespace Zeko::Extend
