#pragma once

#include <any>
#include <span>
#include <typeindex>

#include "engine/assets/reader.h"
#include "engine/core/event.h"

// How scene data points at objects and calls them.
//
// A reference is the name of an object: "Nest". The nearest object of that name is meant, looking first at the owner
// and below it, then at its parent and below that, and so on up to the whole scene; two at the same distance are a
// fault. "Panel/Close" finds "Close" anywhere below "Panel". "." is the owner, ".." its parent, null is nothing.
// A Ref to a component takes the component of that type on the object.
//
// An event takes a list of calls, added to those that its template already bound. A call is "Object:Type.Operation",
// or a list of that and the arguments: ["Panel:Animator.SetBool", "Displayed", true]. Without "Object:", the nearest
// component of the type is meant. "Object:SceneObject.SetActive" calls the object itself. An event's own arguments
// are passed on to an operation that takes exactly those.

namespace engine {

class OperationInfo;

/// The scene object that a reference names, or its component of the given type. Empty for null.
Entity* ResolveReference(const Data& reference, const std::type_info& type);

/// A call written in data, resolved to its target.
class BoundCall {
public:
  /// Fails on an unknown object, type or operation, and on arguments that do not fit. `data` needs a Context.
  explicit BoundCall(const Data& data, std::span<const std::type_index> eventArguments = {});

  /// Does nothing once the target is gone.
  void operator()(std::span<const std::any> eventArguments = {}) const;

  Entity* Target() const { return _target.Get(); }

private:
  Ref<Entity> _target;
  const OperationInfo* _operation = nullptr;
  std::vector<std::any> _arguments;
  bool _takesEventArguments = false;
};

template <class T>
struct Reader<Ref<T>> {
  static void Read(const Data& data, Ref<T>& reference) {
    reference = static_cast<T*>(ResolveReference(data, typeid(T)));
  }
};

template <class... Args>
struct Reader<Event<Args...>> {
  static void Read(const Data& data, Event<Args...>& event) {
    const std::array<std::type_index, sizeof...(Args)> types{typeid(std::decay_t<Args>)...};
    for (const Data& item : data.Items()) {
      const BoundCall call(item, types);
      event.Add(call.Target(),
                [call](Args... args) { call(std::array<std::any, sizeof...(Args)>{std::any(args)...}); });
    }
  }
};

}  // namespace engine
