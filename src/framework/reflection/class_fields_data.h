#pragma once

#include <any>
#include <string>

#include "engine/assets/type_registry.h"

namespace Tovrin::Tools::Class {

/// A named value together with its declared type: what a listing of fields or properties is made of.
/// The value of a class type is a handle: a Ref for what lives in the world, a std::shared_ptr for an asset.
class ClassFieldsData {
public:
  /// Throws as SetValue does.
  template <class T>
  ClassFieldsData(std::string memberName, const T& value, const engine::TypeInfo& type) : name(std::move(memberName)) {
    SetType(type);
    SetValue(value);
  }

  /// The type is kept by its name. Throws std::logic_error when this run has no type of that name.
  const engine::TypeInfo& Type() const;
  void SetType(const engine::TypeInfo& type);

  /// Takes the value itself or a std::any of it, an empty one being null. A number, a bool or a vector must be of
  /// exactly the declared type; a text, an enumeration or a handle must be one of those, or null. Anything else throws
  /// std::bad_any_cast and changes nothing. Lists and all other types take whatever they are given.
  template <class T>
  void SetValue(const T& value) {
    Store(value, engine::ValueTypeOf<T>);
  }

  /// A handle comes as a Ref<Entity> or a std::shared_ptr<Asset>.
  const std::any& GetValue() const { return _value; }

  /// T is the declared type, or a handle to a class above or below it; for any other, an error is logged and the
  /// default value given, as it is for null. Throws std::bad_any_cast when the value turns out to be no T.
  template <class T>
  T GetValue() const {
    T value{};
    if (IsRelatedTo(*engine::ValueTypeOf<T>.id) && _value.has_value()) CastInto(value);
    return value;
  }

  /// Such as "int lives = 3".
  std::string ToString() const;

  static bool IsList(const engine::TypeInfo* type);

  std::string name;

private:
  void Store(std::any value, const engine::ValueType& known);
  bool IsRelatedTo(const std::type_info& requested) const;
  std::string ValueText() const;

  template <class T>
  void CastInto(T& value) const {
    value = std::any_cast<T>(_value);
  }
  template <class T>
  void CastInto(engine::Ref<T>& handle) const {
    handle = Narrowed<T>(std::any_cast<engine::Ref<engine::Entity>>(_value).Get());
  }
  template <class T>
  void CastInto(std::shared_ptr<T>& handle) const {
    const auto asset = std::any_cast<std::shared_ptr<engine::Asset>>(_value);
    handle = std::shared_ptr<T>(asset, Narrowed<T>(asset.get()));
  }
  template <class T>
  static T* Narrowed(engine::Object* object) {
    T* narrowed = dynamic_cast<T*>(object);
    if (object && !narrowed) throw std::bad_any_cast();
    return narrowed;
  }

  std::string _type;
  std::any _value;
  /// Set while the value is a member of an enumeration.
  const engine::ValueType* _enum = nullptr;
};

}  // namespace Tovrin::Tools::Class
