#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data.h"
#include "engine/assets/value_type.h"
#include "engine/core/math.h"

namespace engine {

/// A named value of a registered type: a data member, or a property with a getter and a setter.
class FieldInfo {
public:
  FieldInfo(std::string_view fieldName, std::type_index type, bool property)
      : name(fieldName), valueType(type), isProperty(property) {}
  virtual ~FieldInfo() = default;

  virtual void Read(Object& object, const Data& value) const = 0;

  /// Empty for a field that can only be read from data.
  virtual std::any Get(const Object& /*object*/) const { return {}; }
  /// Throws std::bad_any_cast unless `value` holds exactly the field's type.
  virtual void Set(Object& /*object*/, const std::any& /*value*/) const { throw std::bad_any_cast(); }

  /// The number of floats through which a curve can drive the field: 1 for a bool or a number, up to 4 for vectors
  /// and colours, 0 for anything else.
  virtual int Channels() const { return 0; }
  virtual Vec4 GetChannels(const Object& /*object*/) const { return {}; }
  virtual void SetChannels(Object& /*object*/, Vec4 /*channels*/) const {}

  const std::string name;
  const std::type_index valueType;
  const bool isProperty;
  /// Null for a field that can only be read from data.
  const ValueType* declaredType = nullptr;
  /// Only reflection heeds it: data reaches every field.
  bool isPublic = true;
  /// The marker classes that tell an editor how to show it.
  std::vector<std::type_index> attributes;
};

/// A member function that scene data, animation events and messages can call by name.
class OperationInfo {
public:
  struct Parameter {
    std::type_index type;
    std::any (*read)(const Data& value);
  };

  OperationInfo(std::string_view operationName, std::vector<Parameter> parameterList)
      : name(operationName), parameters(std::move(parameterList)) {}
  virtual ~OperationInfo() = default;

  /// Takes one argument for each parameter, of exactly its type.
  virtual void Invoke(Object& object, std::span<const std::any> arguments) const = 0;

  const std::string name;
  const std::vector<Parameter> parameters;
  /// Only reflection heeds it: data can call every operation.
  bool isPublic = true;
  /// Optional: looks at a call bound in data once the whole scene is read, and fails on arguments that make no sense.
  std::function<void(Object& target, std::span<const Data> arguments)> check;
};

/// Makes an asset from a file that is not a map of fields, such as a picture. `file` is its path with the extension.
struct AssetLoader {
  std::string extension;
  std::function<std::shared_ptr<Asset>(const std::string& file, std::string bytes)> load;
};

/// What the registry knows of one type.
class TypeInfo {
public:
  /// With its namespace, dotted: "Pellmoor.Ascend.AscendManager". A nested class follows a "+".
  std::string fullName;
  /// Without it, which is how content files name the type.
  std::string name;
  std::string module;
  std::type_index id = typeid(void);
  TypeKind kind = TypeKind::Class;
  bool isAbstract = false;
  const TypeInfo* base = nullptr;
  /// The registered class template of which it is an instance, if any.
  const TypeInfo* family = nullptr;
  /// Those that it names itself, without those of its bases.
  std::vector<const TypeInfo*> interfaces;
  /// Set for what was registered as the type of a value.
  const ValueType* value = nullptr;
  /// Empty for a class that is abstract or has no public default constructor.
  std::unique_ptr<Object> (*create)() = nullptr;

  /// Those that this class declares itself; the Find operations also look in its bases.
  std::vector<std::unique_ptr<FieldInfo>> fields;
  std::vector<std::unique_ptr<OperationInfo>> operations;
  std::vector<AssetLoader> loaders;

  /// Whether it is `other`, derives from it or implements it.
  bool IsA(const TypeInfo& other) const;
  const FieldInfo* FindField(std::string_view fieldName) const;
  const OperationInfo* FindOperation(std::string_view operationName, std::size_t parameterCount) const;

  /// Reads one member of a map into the field of that name. Fails when there is none.
  void ReadField(Object& object, const Data& member) const;

  /// A new instance as its base T; empty when the class cannot be created or is no T.
  template <class T>
  std::unique_ptr<T> Create() const {
    std::unique_ptr<Object> object = create ? create() : nullptr;
    return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? dynamic_cast<T*>(object.release()) : nullptr);
  }
};

}  // namespace engine
