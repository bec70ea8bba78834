#pragma once

#include <unordered_map>

#include "engine/assets/module.h"
#include "engine/assets/type_builder.h"
#include "engine/scene/component.h"

namespace engine {

/// Every class that can be created, filled or called by name: components, assets and plain records.
/// Scene loading, event bindings, messages, provider discovery and reflection all go through it. For reflection it also
/// knows interfaces, class templates and the types of fields. It does not change once the runtime has started.
class TypeRegistry {
public:
  /// Registers T under its dotted full name, with the members that its own Describe lists. `Base` is its nearest
  /// registered base, which must have been added before; by default Component, Asset or Object.
  template <class T, class Base = void>
  TypeBuilder<T> Add(std::string_view fullName) {
    static_assert(std::is_base_of_v<Object, T> && (std::is_void_v<Base> || std::is_base_of_v<Base, T>));
    const std::type_info& base = std::is_void_v<Base> ? DefaultBase<T>() : typeid(Base);
    TypeInfo& type = Add(fullName, TypeKind::Class, typeid(T), base, detail::FamilyOf<T>);
    type.isAbstract = std::is_abstract_v<T>;
    if constexpr (std::is_default_constructible_v<T>) {
      type.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
    TypeBuilder<T> builder(type);
    if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    return builder;
  }

  /// An interface need not be an Object. Classes name it with TypeBuilder::Implements.
  template <class T>
  TypeBuilder<T> AddInterface(std::string_view fullName) {
    return TypeBuilder<T>(Add(fullName, TypeKind::Interface, typeid(T), typeid(T), detail::FamilyOf<T>));
  }

  /// The classes and interfaces that are added later and are instances of the template get it as their family.
  template <template <class...> class Template>
  void AddFamily(std::string_view fullName) {
    Add(fullName, TypeKind::Family, typeid(Family<Template>), typeid(Family<Template>), nullptr);
  }

  /// Registers the type of a value, unless it is known already. It is found by its full name only, which by default
  /// is its name in C++, dotted, and for a list "std.vector[" and that of its elements and "]".
  const TypeInfo& AddValue(const ValueType& value, std::string fullName = {});
  /// Does so for every field. The runtime calls it once the last module is installed.
  void AddFieldTypes();

  /// `hook` runs at launch, before the first scene.
  void AddStartHook(void (*hook)()) { _startHooks.push_back(hook); }

  void Install(const Module& module);

  /// By full name, or by bare name when only one type has it.
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index id) const;
  /// Throws when the class is not registered.
  const TypeInfo& Of(std::type_index id) const;

  /// In the order of their registration.
  const std::vector<std::unique_ptr<TypeInfo>>& All() const { return _types; }
  /// The types derived from `base` that can be created.
  std::vector<const TypeInfo*> DerivedFrom(std::type_index base) const;

  const std::vector<void (*)()>& StartHooks() const { return _startHooks; }

private:
  template <class T>
  static const std::type_info& DefaultBase() {
    if (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) return typeid(Component);
    if (std::is_base_of_v<Asset, T> && !std::is_same_v<Asset, T>) return typeid(Asset);
    return typeid(Object);
  }

  /// A type that is its own `base` has none.
  TypeInfo& Add(std::string_view fullName, TypeKind kind, std::type_index id, std::type_index base,
                const std::type_info* family);
  TypeInfo& Insert(std::string_view fullName, TypeKind kind, std::type_index id);

  std::vector<std::unique_ptr<TypeInfo>> _types;
  std::unordered_map<std::type_index, const TypeInfo*> _byId;
  std::unordered_map<std::string_view, const TypeInfo*> _byFullName;
  /// A bare name that two types share maps to nothing.
  std::unordered_map<std::string_view, const TypeInfo*> _byBareName;
  std::vector<void (*)()> _startHooks;
  std::string_view _installing;
};

/// The current runtime's registry.
TypeRegistry& Types();

}  // namespace engine
