#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/reflection/class_fields_data.h"

namespace Tovrin::Tools::Extensions {

/// Which members a listing or a search takes. They combine with `|`.
enum class BindingFlags {
  Public = 1,
  NonPublic = 2,
  /// Without it, each class of a hierarchy also counts the public members that it inherits.
  DeclaredOnly = 4,
};

constexpr BindingFlags operator|(BindingFlags left, BindingFlags right) {
  return static_cast<BindingFlags>(static_cast<int>(left) | static_cast<int>(right));
}

}  // namespace Tovrin::Tools::Extensions

/// Looking at types, and at the members that they have told the registry about. An object whose class is not
/// registered throws; a null object has no members.
namespace Tovrin::Tools::Extensions::IntrospectionExtensions {

using Names = std::vector<std::string_view>;
using Values = std::vector<Class::ClassFieldsData>;
using Methods = std::vector<const engine::OperationInfo*>;

/// The full name and the module: "Engine.Camera, engine".
std::string QualifiedName(const engine::TypeInfo& type);

/// By qualified name, or by any name that the registry knows; null when there is none. Every answer is kept for the
/// rest of the run, null included. Safe from any thread.
const engine::TypeInfo* GetTypeFromString(std::string_view typeName);

bool IsList(const engine::TypeInfo* type);

/// The members of the object's class, then those of each base in turn. One that throws when it is read is logged and
/// left out.
Values GetAllFields(const engine::Object* object, BindingFlags flags, const Names& ignored = {});
Values GetAllProperties(const engine::Object* object, BindingFlags flags, const Names& ignored = {});
Methods GetAllMethods(const engine::Object* object, BindingFlags flags, const Names& ignored = {});

/// The same listings, whose flags may be left out.
Values GetPublicFields(const engine::Object* object, BindingFlags flags = BindingFlags::Public,
                       const Names& ignored = {});
Values GetPublicProperties(const engine::Object* object, BindingFlags flags = BindingFlags::Public,
                           const Names& ignored = {});
Methods GetPublicMethods(const engine::Object* object, BindingFlags flags = BindingFlags::Public,
                         const Names& ignored = {});

/// The first member of that name in such a listing, or null.
const engine::FieldInfo* GetSpecificField(const engine::Object* object, std::string_view name, BindingFlags flags);
const engine::FieldInfo* GetSpecificProperty(const engine::Object* object, std::string_view name, BindingFlags flags);
const engine::OperationInfo* GetMethod(const engine::Object* object, std::string_view name, BindingFlags flags);
const engine::OperationInfo* GetSpecificMethod(const engine::TypeInfo* type, std::string_view name, BindingFlags flags);

}  // namespace Tovrin::Tools::Extensions::IntrospectionExtensions
