/*
 * Stores one heap-allocated TypeInfo for each registered type and indexes it by type id, full name
 * and, for types that come through Add, bare name. Modules add their types through Install;
 * AddFieldTypes then walks the finished fields and adds the types of their values. Both ways end
 * in Insert, which stamps the entry with the module being installed.
 */
#include "engine/assets/type_registry.h"

#include "engine/core/state.h"
#include "engine/core/type_name.h"

namespace engine {

TypeRegistry& Types() { return State<TypeRegistry>(); }

// Uses the object's dynamic type, so an unregistered subclass throws even if its base is
// registered.
const TypeInfo& Object::Type() const { return Types().Of(typeid(*this)); }

void detail::AddInterfaceTo(TypeInfo& type, std::type_index interface) {
  type.interfaces.push_back(&Types().Of(interface));
}

void TypeRegistry::Install(const Module& module) {
  _installing = module.name;
  module.registerTypes(*this);
  _installing = {};
}

TypeInfo& TypeRegistry::Add(std::string_view fullName, TypeKind kind, std::type_index id, std::type_index base,
                            const std::type_info* family) {
  if (_byId.contains(id) || _byFullName.contains(fullName)) {
    throw std::logic_error(std::string(fullName) + " is registered twice");
  }
  // Looked up before Insert, so that an unregistered base throws without leaving a half-made
  // entry.
  const TypeInfo* baseType = id == base ? nullptr : &Of(base);

  TypeInfo& type = Insert(fullName, kind, id);
  type.base = baseType;
  type.family = family ? Find(*family) : nullptr;
  // The second type with a bare name turns the entry to null instead of removing it, so a third
  // cannot claim the name either.
  if (const auto [entry, isNew] = _byBareName.emplace(type.name, &type); !isNew) entry->second = nullptr;
  return type;
}

const TypeInfo& TypeRegistry::AddValue(const ValueType& value, std::string fullName) {
  if (const TypeInfo* known = Find(*value.id)) return *known;
  const TypeInfo* list = value.element ? &Of(typeid(Family<std::vector>)) : nullptr;
  if (fullName.empty()) {
    // The recursion registers the element type before the list itself, so a list of lists works
    // from the inside out.
    fullName = list ? list->fullName + "[" + AddValue(*value.element).fullName + "]" : DottedName(*value.id);
  }

  TypeInfo& type = Insert(fullName, value.kind, *value.id);
  type.base = value.kind == TypeKind::Class ? &Of(typeid(Object)) : nullptr;
  type.family = list;
  type.value = &value;
  return type;
}

void TypeRegistry::AddFieldTypes() {
  // AddValue appends to _types, which may reallocate it, hence the index and the count fixed
  // beforehand. The reference to the type stays valid because only the pointers move. The appended
  // types have no fields to visit.
  for (std::size_t index = 0, count = _types.size(); index < count; ++index) {
    const TypeInfo& type = *_types[index];
    _installing = type.module;
    for (const auto& field : type.fields) {
      if (field->declaredType) AddValue(*field->declaredType);
    }
  }
  _installing = {};
}

TypeInfo& TypeRegistry::Insert(std::string_view fullName, TypeKind kind, std::type_index id) {
  TypeInfo& type = *_types.emplace_back(std::make_unique<TypeInfo>());
  type.fullName = fullName;
  // Only separators before the first bracket count: in "std.vector[a.B]" the search goes back from
  // 10 to the dot at 3 and gives "vector[a.B]". With no separator, npos plus 1 is 0 and the whole
  // name stays.
  type.name = fullName.substr(fullName.find_last_of(".+", fullName.find_first_of("<[")) + 1);
  type.module = _installing;
  type.id = id;
  type.kind = kind;
  _byId[id] = &type;
  // The key is a view into the entry's own string, so fullName must not change afterwards.
  _byFullName.emplace(type.fullName, &type);
  return type;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  // A shared bare name falls through to the full names, where a type without a namespace can still
  // be found.
  if (const auto bare = _byBareName.find(name); bare != _byBareName.end() && bare->second) return bare->second;
  const auto full = _byFullName.find(name);
  return full == _byFullName.end() ? nullptr : full->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index id) const {
  const auto entry = _byId.find(id);
  return entry == _byId.end() ? nullptr : entry->second;
}

const TypeInfo& TypeRegistry::Of(std::type_index id) const {
  const TypeInfo* type = Find(id);
  if (!type) throw std::logic_error(ReadableName(id) + " is not a registered type");
  return *type;
}

std::vector<const TypeInfo*> TypeRegistry::DerivedFrom(std::type_index base) const {
  const TypeInfo& baseType = Of(base);
  std::vector<const TypeInfo*> derived;
  for (const auto& type : _types) {
    if (type->create && type.get() != &baseType && type->IsA(baseType)) derived.push_back(type.get());
  }
  return derived;
}

}  // namespace engine
