#include "engine/assets/type_registry.h"

#include "engine/core/state.h"
#include "engine/core/type_name.h"

namespace engine {

TypeRegistry& Types() { return State<TypeRegistry>(); }

const TypeInfo& Object::Type() const { return Types().Of(typeid(*this)); }

void TypeRegistry::Install(const Module& module) {
  _installing = module.name;
  module.registerTypes(*this);
  _installing = {};
}

TypeInfo& TypeRegistry::Add(std::string_view fullName, std::type_index id, std::type_index base) {
  if (_byId.contains(id) || _byFullName.contains(fullName)) {
    throw std::logic_error(std::string(fullName) + " is registered twice");
  }
  const TypeInfo* baseType = id == base ? nullptr : &Of(base);

  TypeInfo& type = *_types.emplace_back(std::make_unique<TypeInfo>());
  type.fullName = fullName;
  type.name = fullName.substr(fullName.rfind('.') + 1);
  type.module = _installing;
  type.id = id;
  type.base = baseType;

  _byId[id] = &type;
  _byFullName[type.fullName] = &type;
  if (const auto [entry, isNew] = _byBareName.emplace(type.name, &type); !isNew) entry->second = nullptr;
  return type;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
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
