#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/type_registry.h"

/// Searches of the type registry. A class template is named by `Types().Of(typeid(engine::Family<Template>))`, or as a
/// template argument by `engine::Family<Template>`. A template argument that is not registered throws.
namespace Tovrin::Tools::Class::TypesGetter {

using TypeList = std::vector<const engine::TypeInfo*>;

/// Module by module.
TypeList GetAllTypes();

/// The types that are `type`, derive from it or implement it, but for interfaces and abstract classes.
TypeList GetTypesThatImplementsInterface(const engine::TypeInfo& type);

/// The types whose direct base is an instance of the template.
TypeList GetTypesThatImplementsGenericClass(const engine::TypeInfo& type);

/// Each type once for every one of its interfaces that is an instance of the template; and once for every interface
/// at all when its direct base is one.
TypeList GetAllTypesImplementingOpenGenericInterface(const engine::TypeInfo& openGenericType);

/// Without namespaces and enclosing classes; "List<int>" for a list.
std::string GetSimpleName(const engine::TypeInfo& type);

/// Whether `toCheck` or one of its bases is an instance of `generic`, or of the template of which `generic` is one.
/// Throws std::invalid_argument when `generic` is neither a template nor an instance.
bool IsSubclassOfRawGeneric(const engine::TypeInfo& toCheck, const engine::TypeInfo& generic);

/// One new instance of each type. Throws std::invalid_argument when one cannot be created or is no T.
template <class T>
std::vector<std::unique_ptr<T>> CreateEach(const TypeList& types) {
  std::vector<std::unique_ptr<T>> instances;
  for (const engine::TypeInfo* type : types) {
    if (instances.emplace_back(type->Create<T>())) continue;
    throw std::invalid_argument(type->fullName + " cannot be created as the type asked for");
  }
  return instances;
}

template <class T>
TypeList GetTypesThatImplementsInterface() {
  return GetTypesThatImplementsInterface(engine::Types().Of(typeid(T)));
}

template <class T>
TypeList GetTypesThatInheritFrom() {
  return GetTypesThatImplementsInterface<T>();
}

template <class T>
TypeList GetTypesThatImplementsGenericClass() {
  return GetTypesThatImplementsGenericClass(engine::Types().Of(typeid(T)));
}

template <class T>
std::vector<std::unique_ptr<T>> GetClassesThatImplementsInterface() {
  return CreateEach<T>(GetTypesThatImplementsInterface<T>());
}

template <class T>
std::vector<std::unique_ptr<T>> GetClassesThatInheritFrom() {
  return GetClassesThatImplementsInterface<T>();
}

/// Nothing has the type of a template, so the instances come as a base that they share.
template <class T, class Base = engine::Object>
std::vector<std::unique_ptr<Base>> GetClassesThatImplementsGenericClass() {
  return CreateEach<Base>(GetTypesThatImplementsGenericClass<T>());
}

}  // namespace Tovrin::Tools::Class::TypesGetter
