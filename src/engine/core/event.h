#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

/// Names one listener of one event, for Event::Remove. The default names none.
enum class Subscription : std::uint32_t {};

/// A list of listeners, called in the order in which they were added.
///
/// A listener with an owner ends with it. Listeners may add and remove listeners, raise the event again or destroy it:
/// one added during a raise waits for the next, one removed is not called any more. An exception in a listener is
/// logged and the others still run. An event that is a registered field can also be bound in scene data.
template <class... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;

  Subscription Add(Handler handler) { return Add(nullptr, std::move(handler)); }

  Subscription Add(const Entity* owner, Handler handler) {
    Listeners kept = Without([](const Listener& listener) { return listener.HasEnded(); });
    const auto id = static_cast<Subscription>(++_lastId);
    kept.push_back(std::make_shared<Listener>(Listener{std::move(handler), owner, id, owner != nullptr}));
    Replace(std::move(kept));
    return id;
  }

  template <class Owner, class Class>
  Subscription Add(Owner* owner, void (Class::*method)(Args...)) {
    return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Remove(Subscription id) {
    Replace(Without([id](const Listener& listener) { return listener.id == id; }));
  }

  /// Removes every listener that `owner` added.
  void RemoveOwnedBy(const Entity* owner) {
    Replace(Without([owner](const Listener& listener) { return listener.owned && listener.owner.Get() == owner; }));
  }

  /// Removes every listener, those bound in scene data included.
  void Clear() {
    Replace(Without([](const Listener&) { return true; }));
  }

  bool HasListeners() const { return _listeners != nullptr; }

  void operator()(Args... args) const {
    if (!_listeners) return;
    const std::shared_ptr<const Listeners> listeners = _listeners;
    for (const auto& listener : *listeners) {
      if (!listener->HasEnded()) Guarded([&] { listener->handler(args...); });
    }
  }

private:
  struct Listener {
    Handler handler;
    Ref<const Entity> owner;
    Subscription id;
    bool owned;
    bool removed = false;

    bool HasEnded() const { return removed || (owned && (!owner || owner->IsDoomed())); }
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  template <class Filter>
  Listeners Without(Filter unwanted) {
    Listeners kept;
    if (!_listeners) return kept;
    for (const auto& listener : *_listeners) {
      if (unwanted(*listener)) {
        listener->removed = true;
      } else {
        kept.push_back(listener);
      }
    }
    return kept;
  }

  // A raise walks the list that it started with, so a change makes a new list.
  void Replace(Listeners listeners) {
    _listeners = listeners.empty() ? nullptr : std::make_shared<const Listeners>(std::move(listeners));
  }

  std::shared_ptr<const Listeners> _listeners;
  std::uint32_t _lastId = 0;
};

extern template class Event<>;

}  // namespace engine
