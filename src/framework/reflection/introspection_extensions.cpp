/*
 * Lists and reads the registered members of objects, and finds types by name. The getters for
 * fields and properties filter through FieldsOf and Members, and those that give values pass the
 * result to Read; the getters for methods use Members directly. A null object has no type and
 * hence no members, so they give an empty list or null for it. GetTypeFromString stands apart,
 * with a cache in the engine's state that a mutex guards.
 */
#include "framework/reflection/introspection_extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <mutex>

#include "engine/core/state.h"
#include "engine/core/text_map.h"
#include "framework/collections/enum_utils.h"

namespace Tovrin::Tools::Extensions::IntrospectionExtensions {
namespace {

using namespace engine;

using Fields = std::vector<const FieldInfo*>;

/// The registry keeps fields and properties in one list.
enum class FieldSort { Plain, Property };

struct TypeCache {
  std::mutex lock;
  TextMap<const TypeInfo*> typeCache;
};

// Tries the form of QualifiedName first, such as "Zoo.Ant, game", and then leaves the text to the
// registry's own lookup. The starts_with test spares building the qualified name for types that
// cannot match.
const TypeInfo* LookUp(std::string_view typeName) {
  for (const auto& type : Types().All()) {
    if (typeName.starts_with(type->fullName) && typeName == QualifiedName(*type)) return type.get();
  }
  return Types().Find(typeName);
}

const TypeInfo* TypeOf(const Object* object) { return object ? &object->Type() : nullptr; }

bool Has(BindingFlags flags, BindingFlags flag) {
  return EnumUtils::HasFlag(static_cast<int>(flags), static_cast<int>(flag));
}

template <class Member>
std::vector<const Member*> Members(const TypeInfo* type, std::vector<std::unique_ptr<Member>> TypeInfo::*declared,
                                   BindingFlags flags, const Names& ignored = {}) {
  std::vector<const Member*> members;
  const auto take = [&](const TypeInfo& owner, bool nonPublicToo) {
    for (const auto& member : owner.*declared) {
      const bool visible = member->isPublic ? Has(flags, BindingFlags::Public) : nonPublicToo;
      if (visible && std::ranges::count(ignored, member->name) == 0) members.push_back(member.get());
    }
  };
  // Each level gives its own members and, unless DeclaredOnly is set, the public ones of its bases
  // as well. For Ant over Insect over Animal, a public member of Animal is listed three times, a
  // non-public one once. The type's own members come first, so Named prefers them to inherited
  // ones of the same name.
  for (const TypeInfo* level = type; level; level = level->base) {
    take(*level, Has(flags, BindingFlags::NonPublic));
    if (Has(flags, BindingFlags::DeclaredOnly)) continue;
    for (const TypeInfo* base = level->base; base; base = base->base) take(*base, false);
  }
  return members;
}

Fields FieldsOf(const Object* object, FieldSort sort, BindingFlags flags, const Names& ignored = {}) {
  Fields fields = Members(TypeOf(object), &TypeInfo::fields, flags, ignored);
  const bool properties = sort == FieldSort::Property;
  // Read dereferences declaredType, so fields without one are dropped here.
  std::erase_if(fields,
                [=](const FieldInfo* field) { return !field->declaredType || field->isProperty != properties; });
  return fields;
}

Values Read(const Object* object, const Fields& fields) {
  Values values;
  for (const FieldInfo* field : fields) {
    // A field that throws is logged and left out, and the rest are still read. Building the entry
    // is inside the try too, as its constructor throws when value and type do not fit.
    try {
      const ValueType& declared = *field->declaredType;
      const std::any value = field->Get(*object);
      values.emplace_back(field->name, declared.widen ? declared.widen(value) : value, Types().Of(*declared.id));
    } catch (const std::exception& error) {
      Log::Error(fmt::format("Cannot read {}.{}: {}", object->Type().name, field->name, error.what()));
    }
  }
  return values;
}

template <class Member>
const Member* Named(const std::vector<const Member*>& members, std::string_view name) {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found == members.end() ? nullptr : *found;
}

}  // namespace

// ClassFieldsData keeps this text and hands it back to GetTypeFromString, so LookUp must go on
// recognizing the form.
std::string QualifiedName(const TypeInfo& type) { return type.fullName + ", " + type.module; }

const TypeInfo* GetTypeFromString(std::string_view typeName) {
  if (typeName.empty()) return nullptr;
  auto& [lock, typeCache] = State<TypeCache>();
  // The lock covers the lookup as well, so that the find and the emplace act as one step.
  const std::lock_guard held(lock);
  if (const auto known = typeCache.find(typeName); known != typeCache.end()) return known->second;
  // Null is cached too, so an unknown name is not searched for again.
  return typeCache.emplace(typeName, LookUp(typeName)).first->second;
}

// Tests for the std::vector family, whatever the element type; null and types without a family
// give false.
bool IsList(const TypeInfo* type) { return type && type->family && type->family->id == typeid(Family<std::vector>); }

Values GetAllFields(const Object* object, BindingFlags flags, const Names& ignored) {
  return Read(object, FieldsOf(object, FieldSort::Plain, flags, ignored));
}

Values GetAllProperties(const Object* object, BindingFlags flags, const Names& ignored) {
  return Read(object, FieldsOf(object, FieldSort::Property, flags, ignored));
}

Methods GetAllMethods(const Object* object, BindingFlags flags, const Names& ignored) {
  return Members(TypeOf(object), &TypeInfo::operations, flags, ignored);
}

// The flags pass through unchanged, so they alone decide whether non-public fields are included.
Values GetPublicFields(const Object* object, BindingFlags flags, const Names& ignored) {
  return GetAllFields(object, flags, ignored);
}

Values GetPublicProperties(const Object* object, BindingFlags flags, const Names& ignored) {
  return GetAllProperties(object, flags, ignored);
}

Methods GetPublicMethods(const Object* object, BindingFlags flags, const Names& ignored) {
  return GetAllMethods(object, flags, ignored);
}

const FieldInfo* GetSpecificField(const Object* object, std::string_view name, BindingFlags flags) {
  return Named(FieldsOf(object, FieldSort::Plain, flags), name);
}

const FieldInfo* GetSpecificProperty(const Object* object, std::string_view name, BindingFlags flags) {
  return Named(FieldsOf(object, FieldSort::Property, flags), name);
}

const OperationInfo* GetMethod(const Object* object, std::string_view name, BindingFlags flags) {
  return GetSpecificMethod(TypeOf(object), name, flags);
}

const OperationInfo* GetSpecificMethod(const TypeInfo* type, std::string_view name, BindingFlags flags) {
  return Named(Members(type, &TypeInfo::operations, flags), name);
}

}  // namespace Tovrin::Tools::Extensions::IntrospectionExtensions
