#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class TypeInfo;

/// The base of everything that the type registry can create, fill from data and call by name.
class Object {
public:
  virtual ~Object() = default;

  /// The registry's entry for this object's class. Throws when the class is not registered.
  const TypeInfo& Type() const;
};

/// An object that lives in the world (a scene, a scene object or a component) and is referred to through Ref.
/// Entities belong to the main thread.
class Entity : public Object {
public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  ~Entity() override;

  /// Counts up in order of creation and is never reused.
  std::uint32_t Serial() const { return _serial; }

  /// Destroyed in this frame: it gets no more frames or events, and is gone at the frame's end.
  bool IsDoomed() const { return _doomed; }

protected:
  Entity();
  void Doom() { _doomed = true; }

private:
  template <class T>
  friend class Ref;

  struct Slot {
    Entity* entity = nullptr;
    std::uint32_t serial = 0;
  };

  // Shared by successive runtimes, so that a handle from an earlier run reads as empty too. Slot 0 stays empty.
  static std::vector<Slot> _slots;

  std::uint32_t _slot;
  std::uint32_t _serial;
  bool _doomed = false;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A handle to an entity that reads as empty once the entity is gone. Going through an empty handle throws, which
/// ends the current callback or routine with an error line. T may be incomplete where the handle is only stored.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(T* target) {
    if (const Entity* entity = target) _slot = entity->_slot, _serial = entity->_serial;
  }
  template <class Derived>
  Ref(const Ref<Derived>& other) requires std::is_convertible_v<Derived*, T*> : Ref(other.Get()) {}

  T* Get() const {
    const Entity::Slot& slot = Entity::_slots[_slot];
    return slot.serial == _serial ? static_cast<T*>(slot.entity) : nullptr;
  }
  explicit operator bool() const { return _serial != 0 && Entity::_slots[_slot].serial == _serial; }
  T* operator->() const {
    T* target = Get();
    if (!target) [[unlikely]]
      ThrowEmptyRef(typeid(T*));
    return target;
  }
  T& operator*() const { return *operator->(); }

  /// Handles compare by what they were made from, also after it is gone, and order by its creation.
  bool operator==(const Ref& other) const { return _serial == other._serial; }
  std::strong_ordering operator<=>(const Ref& other) const { return _serial <=> other._serial; }

private:
  std::uint32_t _slot = 0;
  std::uint32_t _serial = 0;
};

}  // namespace engine
