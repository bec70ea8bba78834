#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/state.h"
#include "framework/singletons/service_singleton.h"

namespace Zeko::Extend {

/// What every manager does once it has its tag and, where one is registered, its platform implementation.
template <class T>
class SingletonInterface {
public:
  virtual ~SingletonInterface() = default;
  virtual void init() = 0;
};

/// Marks a manager with a place in the hierarchy, for tools. The bridge itself goes by the manager's name alone.
class ServiceSingletonPath {
public:
  explicit ServiceSingletonPath(std::string pathInHierarchy) : _pathInHierarchy(std::move(pathInHierarchy)) {}

  const std::string& PathInHierarchy() const { return _pathInHierarchy; }

private:
  std::string _pathInHierarchy;
};

/// The naming rule that ties a manager to its platform implementation.
struct SingletonInterfaceExtend {
  /// The manager's type name without "Manager".
  static std::string TagOf(std::string typeName);

  /// A new "Zeko.<tag>Android" from the type registry; empty when there is none, or it is no V.
  template <class V>
  static std::unique_ptr<V> AssemblyCreate(std::string_view tag) {
    std::unique_ptr<engine::Object> object = CreateByTag(tag);
    return std::unique_ptr<V>(dynamic_cast<V*>(object.get()) ? static_cast<V*>(object.release()) : nullptr);
  }

private:
  static std::unique_ptr<engine::Object> CreateByTag(std::string_view tag);
};

/// The base of the channel's managers. A manager T is made on first use, on a scene object that bears its type's name
/// and outlives scene loads, which is how the SDK's answers find it. It owns a platform implementation V that makes
/// the calls. Main thread only.
template <class T, class V>
class ServiceSingleton : public engine::Component, public SingletonInterface<T> {
public:
  /// Empty once the manager has been destroyed, which happens only at shutdown.
  static engine::Ref<T> Instance() {
    Shared& shared = engine::State<Shared>();
    if (!shared.instance && !shared.applicationIsQuitting) [[unlikely]] {
      shared.instance = &Tovrin::FindOrAddService<T>();
      shared.instance->SetUp();
    }
    return shared.instance;
  }

  const std::string& Tag() const { return _tag; }

  /// Throws for a manager that did not come from Instance.
  V& Interface() const {
    if (!_interface) [[unlikely]]
      engine::ThrowEmptyRef(typeid(V*));
    return *_interface;
  }

protected:
  /// For init: the implementation to use when the registry had none.
  template <class Fallback>
  void FallBackTo() {
    if (!_interface) _interface = std::make_unique<Fallback>();
  }

  void OnDestroy() override {
    engine::Log::Info(Tovrin::ShortTypeName<T>() + " destroyed");
    engine::State<Shared>() = {.instance = {}, .applicationIsQuitting = true};
  }

private:
  struct Shared {
    engine::Ref<T> instance;
    bool applicationIsQuitting = false;
  };

  void SetUp() {
    _tag = SingletonInterfaceExtend::TagOf(Tovrin::ShortTypeName<T>());
    _interface = SingletonInterfaceExtend::AssemblyCreate<V>(_tag);
    this->init();
  }

  std::string _tag;
  std::unique_ptr<V> _interface;
};

}  // namespace Zeko::Extend
