#pragma once

#include <atomic>
#include <memory>

namespace engine {

/// Makes and keeps the objects behind State<T>(). A state with a private constructor names it as a friend.
class StateSlots {
public:
  template <class T>
  static T& Get() {
    T* state = _slot<T>.load(std::memory_order_acquire);
    if (!state) [[unlikely]] {
      Locked(&Create<T>);
      state = _slot<T>.load(std::memory_order_acquire);
    }
    return *state;
  }

private:
  friend class Runtime;

  template <class T>
  static void Create() {
    if (_slot<T>.load()) return;
    _slot<T>.store(new T(), std::memory_order_release);
    AtEndOfRun([] { std::unique_ptr<T>(_slot<T>.exchange(nullptr)).reset(); });
  }

  static void Locked(void (*create)());
  static void AtEndOfRun(void (*release)());
  static void ReleaseAll();

  template <class T>
  static inline std::atomic<T*> _slot;
};

/// The running Runtime's one T: what would otherwise be a static variable. It is made on first use, from any thread,
/// and destroyed with the runtime, newest first, so a new runtime starts afresh. Throws when no runtime exists.
template <class T>
T& State() {
  return StateSlots::Get<T>();
}

}  // namespace engine
