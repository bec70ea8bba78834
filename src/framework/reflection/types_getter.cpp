#include "framework/reflection/types_getter.h"

#include <algorithm>
#include <set>

namespace Tovrin::Tools::Class::TypesGetter {
namespace {

using namespace engine;

/// Each type as many times as `count` says.
template <class Count>
TypeList Select(Count count) {
  TypeList selected;
  for (const TypeInfo* type : GetAllTypes()) selected.insert(selected.end(), std::size_t(count(*type)), type);
  return selected;
}

bool IsInstanceOf(const TypeInfo* type, const TypeInfo& family) { return type && type->family == &family; }

const TypeInfo* TemplateOf(const TypeInfo& type) { return type.kind == TypeKind::Family ? &type : type.family; }

void CollectInterfaces(const TypeInfo& type, std::set<const TypeInfo*>& found) {
  if (type.base) CollectInterfaces(*type.base, found);
  for (const TypeInfo* interface : type.interfaces) {
    found.insert(interface);
    CollectInterfaces(*interface, found);
  }
}

}  // namespace

TypeList GetAllTypes() {
  std::vector<std::string_view> modules;
  TypeList types;
  for (const auto& type : Types().All()) {
    if (std::ranges::count(modules, type->module) == 0) modules.push_back(type->module);
    types.push_back(type.get());
  }
  std::ranges::stable_sort(types, {},
                           [&modules](const TypeInfo* type) { return std::ranges::find(modules, type->module); });
  return types;
}

TypeList GetTypesThatImplementsInterface(const TypeInfo& type) {
  return Select(
      [&type](const TypeInfo& each) { return each.IsA(type) && each.kind != TypeKind::Interface && !each.isAbstract; });
}

TypeList GetTypesThatImplementsGenericClass(const TypeInfo& type) {
  return Select([&type](const TypeInfo& each) { return IsInstanceOf(each.base, type); });
}

TypeList GetAllTypesImplementingOpenGenericInterface(const TypeInfo& openGenericType) {
  return Select([&openGenericType](const TypeInfo& each) {
    std::set<const TypeInfo*> interfaces;
    CollectInterfaces(each, interfaces);
    return std::ranges::count_if(interfaces, [&](const TypeInfo* interface) {
      return IsInstanceOf(each.base, openGenericType) || IsInstanceOf(interface, openGenericType);
    });
  });
}

std::string GetSimpleName(const TypeInfo& type) {
  const ValueType* element = type.value ? type.value->element : nullptr;
  return element ? "List<" + GetSimpleName(Types().Of(*element->id)) + ">" : type.name;
}

bool IsSubclassOfRawGeneric(const TypeInfo& toCheck, const TypeInfo& generic) {
  if (!TemplateOf(generic)) throw std::invalid_argument(generic.fullName + " is not a generic type");
  return TemplateOf(toCheck) == TemplateOf(generic) || (toCheck.base && IsSubclassOfRawGeneric(*toCheck.base, generic));
}

}  // namespace Tovrin::Tools::Class::TypesGetter
