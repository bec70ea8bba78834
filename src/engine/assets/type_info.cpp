/*
 * Answers questions about a type by searching its own entry first and then recursing into its
 * bases.
 */
#include "engine/assets/type_info.h"

#include <algorithm>

namespace engine {

// Compares addresses, so it needs a single TypeInfo for each type. Interfaces of a base are
// reached through the base's own IsA.
bool TypeInfo::IsA(const TypeInfo& other) const {
  if (this == &other || (base && base->IsA(other))) return true;
  return std::ranges::any_of(interfaces, [&other](const TypeInfo* interface) { return interface->IsA(other); });
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const auto& field : fields) {
    if (field->name == fieldName) return field.get();
  }
  return base ? base->FindField(fieldName) : nullptr;
}

// A different parameter count does not hide a base's operation: with Open(delay) here and Open()
// in the base, a count of 0 finds the latter.
const OperationInfo* TypeInfo::FindOperation(std::string_view operationName, std::size_t parameterCount) const {
  for (const auto& operation : operations) {
    if (operation->name == operationName && operation->parameters.size() == parameterCount) return operation.get();
  }
  return base ? base->FindOperation(operationName, parameterCount) : nullptr;
}

void TypeInfo::ReadField(Object& object, const Data& member) const {
  const FieldInfo* field = FindField(member.Key());
  if (!field) member.Fail(name + " has no such field");
  field->Read(object, member);
}

}  // namespace engine
