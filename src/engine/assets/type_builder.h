#pragma once

#include <utility>

#include "engine/assets/reader.h"
#include "engine/assets/type_info.h"
#include "engine/scene/references.h"

namespace engine {
namespace detail {

void AddInterfaceTo(TypeInfo& type, std::type_index interface);

/// How a value is spread over the floats of an animation curve.
template <class V>
struct Channels {
  static constexpr int Count = std::is_arithmetic_v<V> ? 1 : 0;
  static Vec4 Pack(const V& value) { return Vec4(static_cast<float>(value)); }
  static V Unpack(Vec4 channels) { return static_cast<V>(std::is_same_v<V, bool> ? channels.x >= 0.5f : channels.x); }
};

template <glm::length_t Axes>
struct Channels<glm::vec<Axes, float>> {
  static constexpr int Count = Axes;
  static Vec4 Pack(glm::vec<Axes, float> value) {
    Vec4 channels{};
    for (glm::length_t axis = 0; axis < Axes; ++axis) channels[axis] = value[axis];
    return channels;
  }
  static glm::vec<Axes, float> Unpack(Vec4 channels) { return glm::vec<Axes, float>(channels); }
};

template <>
struct Channels<Color> {
  static constexpr int Count = 4;
  static Vec4 Pack(Color value) { return value.ToVec4(); }
  static Color Unpack(Vec4 channels) { return Color::FromVec4(channels); }
};

/// A field of T behind a getter and a setter, or behind a pointer to a data member given as both.
template <class T, class Getter, class Setter>
class Field final : public FieldInfo {
  using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
  static constexpr bool IsDataMember = std::is_member_object_pointer_v<Setter>;

public:
  Field(std::string_view fieldName, Getter getter, Setter setter)
      : FieldInfo(fieldName, typeid(V), !IsDataMember), _getter(getter), _setter(setter) {
    declaredType = &ValueTypeOf<V>;
  }

  void Read(Object& object, const Data& value) const override {
    if constexpr (IsDataMember) {
      value.ReadInto(static_cast<T&>(object).*_setter);
    } else {
      Store(object, value.As<V>());
    }
  }

  std::any Get(const Object& object) const override { return Fetch(object); }
  void Set(Object& object, const std::any& value) const override { Store(object, std::any_cast<const V&>(value)); }

  int Channels() const override { return detail::Channels<V>::Count; }
  Vec4 GetChannels([[maybe_unused]] const Object& object) const override {
    if constexpr (detail::Channels<V>::Count > 0) return detail::Channels<V>::Pack(Fetch(object));
    return {};
  }
  void SetChannels([[maybe_unused]] Object& object, [[maybe_unused]] Vec4 channels) const override {
    if constexpr (detail::Channels<V>::Count > 0) Store(object, detail::Channels<V>::Unpack(channels));
  }

private:
  V Fetch(const Object& object) const { return std::invoke(_getter, static_cast<const T&>(object)); }

  void Store(Object& object, const V& value) const {
    if constexpr (IsDataMember) {
      static_cast<T&>(object).*_setter = value;
    } else {
      std::invoke(_setter, static_cast<T&>(object), value);
    }
  }

  Getter _getter;
  Setter _setter;
};

class CustomField final : public FieldInfo {
public:
  CustomField(std::string_view fieldName, std::function<void(Object&, const Data&)> read)
      : FieldInfo(fieldName, typeid(void), true), _read(std::move(read)) {}

  void Read(Object& object, const Data& value) const override { _read(object, value); }

private:
  std::function<void(Object&, const Data&)> _read;
};

/// The type in which an argument is kept between the data and the call.
template <class P>
using Kept = std::conditional_t<std::is_same_v<std::decay_t<P>, std::string_view>, std::string, std::decay_t<P>>;

template <class T, class Callable, class... Ps>
class Operation final : public OperationInfo {
public:
  Operation(std::string_view operationName, Callable callable)
      : OperationInfo(operationName, {Parameter{typeid(Kept<Ps>), &ReadArgument<Kept<Ps>>}...}), _callable(callable) {}

  void Invoke(Object& object, std::span<const std::any> arguments) const override {
    Call(static_cast<T&>(object), arguments, std::index_sequence_for<Ps...>());
  }

private:
  template <class V>
  static std::any ReadArgument(const Data& value) {
    return value.As<V>();
  }

  template <std::size_t... Index>
  void Call(T& target, [[maybe_unused]] std::span<const std::any> arguments, std::index_sequence<Index...>) const {
    static_cast<void>(std::invoke(_callable, target, std::any_cast<const Kept<Ps>&>(arguments[Index])...));
  }

  Callable _callable;
};

}  // namespace detail

/// Tells the registry about the members of T. A class declares `static void Describe(engine::TypeBuilder<T>& type);`
/// and defines it in its source file:
///
///     void Door::Describe(TypeBuilder<Door>& type) {
///       type.Field("_animator", &Door::_animator)
///           .Property("locked", &Door::IsLocked, &Door::SetLocked)
///           .Operation("Open", &Door::Open);
///     }
///
/// The types that a field or parameter can have are listed in "engine/assets/reader.h". They must be copyable.
template <class T>
class TypeBuilder {
public:
  explicit TypeBuilder(TypeInfo& type) : _type(type) {}

  template <class V, class Class>
  TypeBuilder& Field(std::string_view name, V Class::*member) {
    return Property(name, member, member);
  }

  /// Data may call the setter before the component's OnCreate.
  template <class Getter, class Setter>
  TypeBuilder& Property(std::string_view name, Getter getter, Setter setter) {
    _type.fields.push_back(std::make_unique<detail::Field<T, Getter, Setter>>(name, getter, setter));
    _type.fields.back()->isPublic = _public && !name.starts_with('_');
    return *this;
  }

  /// A key that the class reads in its own way: `read` is called with the object and the Data.
  template <class Read>
  TypeBuilder& Custom(std::string_view name, Read read) {
    _type.fields.push_back(std::make_unique<detail::CustomField>(
        name, [read](Object& object, const Data& value) { std::invoke(read, static_cast<T&>(object), value); }));
    return *this;
  }

  /// Operations of one name are told apart by their number of parameters.
  template <class R, class Class, class... Ps>
  TypeBuilder& Operation(std::string_view name, R (Class::*method)(Ps...)) {
    return AddOperation<decltype(method), Ps...>(name, method);
  }
  template <class R, class Class, class... Ps>
  TypeBuilder& Operation(std::string_view name, R (Class::*method)(Ps...) const) {
    return AddOperation<decltype(method), Ps...>(name, method);
  }
  /// For an overloaded or static member, or default arguments: `+[](Door& door, float delay) { door.Open(delay); }`.
  template <class R, class... Ps>
  TypeBuilder& Operation(std::string_view name, R (*function)(T&, Ps...)) {
    return AddOperation<decltype(function), Ps...>(name, function);
  }

  /// Gives the operation added last its OperationInfo::check.
  TypeBuilder& Checked(void (*check)(T& target, std::span<const Data> arguments)) {
    _type.operations.back()->check = [check](Object& target, std::span<const Data> arguments) {
      check(static_cast<T&>(target), arguments);
    };
    return *this;
  }

  /// Marks the field added last.
  template <class Attribute>
  TypeBuilder& With() {
    _type.fields.back()->attributes.emplace_back(typeid(Attribute));
    return *this;
  }

  /// The members added after it are not public. Nor is any field whose name starts with an underscore.
  TypeBuilder& Private() {
    _public = false;
    return *this;
  }

  /// The interface must have been registered before.
  template <class Interface>
  TypeBuilder& Implements() {
    static_assert(std::is_base_of_v<Interface, T>);
    detail::AddInterfaceTo(_type, typeid(Interface));
    return *this;
  }

  /// For an asset: a kind of file that it loads from, such as ".png". An exception is reported with the file's name.
  TypeBuilder& Loader(std::string extension, std::shared_ptr<T> (*load)(const std::string& file, std::string bytes)) {
    _type.loaders.push_back({std::move(extension), load});
    return *this;
  }

private:
  template <class Callable, class... Ps>
  TypeBuilder& AddOperation(std::string_view name, Callable callable) {
    _type.operations.push_back(std::make_unique<detail::Operation<T, Callable, Ps...>>(name, callable));
    _type.operations.back()->isPublic = _public;
    return *this;
  }

  TypeInfo& _type;
  bool _public = true;
};

}  // namespace engine
