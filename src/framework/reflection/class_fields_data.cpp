/*
 * Stores a value in a std::any beside the name of its declared type, and checks, casts and prints
 * it by that type. Type resolves the name whenever the type is needed. Store is the one way in for
 * values: it widens the value, checks it with Fits and only then replaces the old one. ToString
 * joins the type, the name and ValueText.
 */
#include "framework/reflection/class_fields_data.h"

#include <fmt/core.h>

#include "engine/core/type_name.h"
#include "framework/log/velto_log.h"
#include "framework/reflection/introspection_extensions.h"

namespace Tovrin::Tools::Class {
namespace {

using namespace engine;
namespace Introspection = Extensions::IntrospectionExtensions;

/// A set of types that a std::any may hold.
template <class... Ts>
struct OneOf {
  static bool Has(std::type_index id) { return ((id == typeid(Ts)) || ...); }

  // Calls use at most once, with the alternative that the value holds; an empty std::any matches
  // none.
  template <class Use>
  static void Visit(const std::any& value, Use use) {
    ((value.type() == typeid(Ts) ? use(std::any_cast<const Ts&>(value)) : void()), ...);
  }
};

using Plain = OneOf<int, float, double, std::int64_t, unsigned, bool, Vec2, Vec3>;
using Handles = OneOf<Ref<Entity>, std::shared_ptr<Asset>>;

bool IsEngineObject(const TypeInfo& type) { return type.IsA(Types().Of(typeid(Object))); }

// A plain type needs a value of exactly that type, so an empty one, whose type is void, fails
// there. For all other types null passes before the stricter checks.
bool Fits(const std::any& value, bool isEnumeration, const TypeInfo& type) {
  if (Plain::Has(type.id)) return type.id == value.type();
  if (!value.has_value()) return true;
  if (type.id == typeid(std::string)) return type.id == value.type();
  if (IsEngineObject(type)) return Handles::Has(value.type());
  return type.kind != TypeKind::Enumeration || isEnumeration;
}

/// Unlike a type's bare name, this keeps the classes that enclose it: "Ant+Porter".
std::string WithoutNamespaces(const std::string& fullName) {
  // The search for the last dot ends at the first bracket, so Zoo.Bag[Zoo.Ant] gives Bag[Zoo.Ant].
  // Without a dot rfind gives npos, and npos + 1 is 0, which keeps the whole name.
  return fullName.substr(fullName.rfind('.', fullName.find_first_of("<[")) + 1);
}

std::string Written(const auto& value) { return TextOf(value); }
std::string Written(Vec2 value) { return fmt::format("({}, {})", value.x, value.y); }
std::string Written(Vec3 value) { return fmt::format("({}, {}, {})", value.x, value.y, value.z); }
std::string Written(const std::shared_ptr<Asset>& asset) { return asset ? asset->Name() : "null"; }

std::string Written(const Ref<Entity>& entity) {
  if (const auto* object = dynamic_cast<const SceneObject*>(entity.Get())) return object->Name();
  if (const auto* component = dynamic_cast<const Component*>(entity.Get())) return component->Owner().Name();
  return entity ? DottedName(typeid(*entity.Get())) : "null";
}

}  // namespace

const TypeInfo& ClassFieldsData::Type() const {
  const TypeInfo* type = Introspection::GetTypeFromString(_type);
  if (!type) throw std::logic_error(_type + " is not a registered type");
  return *type;
}

void ClassFieldsData::SetType(const TypeInfo& type) { _type = Introspection::QualifiedName(type); }

void ClassFieldsData::Store(std::any value, const ValueType& known) {
  // Widening comes first, because the lookup below and Fits go by the type that the value then
  // holds.
  if (known.widen) value = known.widen(value);
  // What came in a std::any is known to the registry alone.
  const TypeInfo* registered = Types().Find(value.type());
  const ValueType& given = registered && registered->value ? *registered->value : known;
  const ValueType* enumeration = given.kind == TypeKind::Enumeration ? &given : nullptr;
  // Throws before either member is assigned, so a refused value leaves the old one in place.
  if (!Fits(value, enumeration != nullptr, Type())) throw std::bad_any_cast();
  _value = std::move(value);
  _enum = enumeration;
}

bool ClassFieldsData::IsRelatedTo(const std::type_info& requested) const {
  const TypeInfo& stored = Type();
  const TypeInfo* wanted = Types().Find(requested);
  // Either direction will do: a base may be asked for, or a derived class, which CastInto then
  // checks against the object itself.
  if (wanted && (wanted->IsA(stored) || stored.IsA(*wanted))) return true;
  VeltoLog::LogError(LogSource::Shop,
                     fmt::format(R"(Data is of type "{0}" and the requested type is "{1}"... returning default({0}))",
                                 stored.fullName, wanted ? wanted->fullName : DottedName(requested)));
  return false;
}

std::string ClassFieldsData::ToString() const {
  return fmt::format("{} {} = {}", WithoutNamespaces(Type().fullName), name, ValueText());
}

std::string ClassFieldsData::ValueText() const {
  if (!_value.has_value()) return "null";
  if (_enum && !_enum->nameOf(_value).empty()) return std::string(_enum->nameOf(_value));

  // The type's name remains as the text when no visit below matches, as for a list.
  std::string text = Type().fullName;
  const auto write = [&text](const auto& value) { text = Written(value); };
  Plain::Visit(_value, write);
  Handles::Visit(_value, write);
  OneOf<std::string>::Visit(_value, write);
  return text;
}

bool ClassFieldsData::IsList(const TypeInfo* type) { return Introspection::IsList(type); }

}  // namespace Tovrin::Tools::Class
