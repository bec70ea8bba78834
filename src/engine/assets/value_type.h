#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

enum class TypeKind : std::uint8_t {
  Class,
  Interface,
  Family,  ///< A class template. Its instances name it as their family.
  Enumeration,
  Value,  ///< Whatever else a field can hold.
};

/// Stands for a class template where a type is wanted: `typeid(Family<std::vector>)`.
template <template <class...> class Template>
struct Family {};

/// What the compiler knows of the type of a value, kept for the run. A handle counts as the class that it refers to.
struct ValueType {
  const std::type_info* id;
  TypeKind kind = TypeKind::Value;
  /// Of a list.
  const ValueType* element = nullptr;
  /// Of a handle: makes a Ref<Entity> or a std::shared_ptr<Asset> of it, which can be used without knowing its class.
  std::any (*widen)(const std::any& handle) = nullptr;
  /// Of an enumeration: the name of a member; empty for a value that has none.
  std::string_view (*nameOf)(const std::any& member) = nullptr;
};

namespace detail {

template <class T>
inline constexpr const std::type_info* FamilyOf = nullptr;
template <template <class...> class Template, class... Arguments>
inline constexpr const std::type_info* FamilyOf<Template<Arguments...>> = &typeid(Family<Template>);

template <class Handle, class Wide>
std::any Widen(const std::any& handle) {
  return Wide(std::any_cast<const Handle&>(handle));
}

template <class E>
std::string_view NameOfMember([[maybe_unused]] const std::any& member) {
  if constexpr (requires { EnumNames(E{}); }) {
    const auto index = static_cast<std::size_t>(std::any_cast<E>(member));
    if (index < EnumNames(E{}).size()) return EnumNames(E{})[index];
  }
  return {};
}

}  // namespace detail

template <class V>
inline constexpr ValueType ValueTypeOf{&typeid(V)};
template <class E>
  requires std::is_enum_v<E>
inline constexpr ValueType ValueTypeOf<E>{&typeid(E), TypeKind::Enumeration, nullptr, nullptr, detail::NameOfMember<E>};
template <class V>
inline constexpr ValueType ValueTypeOf<std::vector<V>>{&typeid(std::vector<V>), TypeKind::Value, &ValueTypeOf<V>};
template <class T>
inline constexpr ValueType ValueTypeOf<Ref<T>>{&typeid(T), TypeKind::Class, nullptr,
                                               detail::Widen<Ref<T>, Ref<Entity>>};
template <class T>
inline constexpr ValueType ValueTypeOf<std::shared_ptr<T>>{&typeid(T), TypeKind::Class, nullptr,
                                                           detail::Widen<std::shared_ptr<T>, std::shared_ptr<Asset>>};

}  // namespace engine
