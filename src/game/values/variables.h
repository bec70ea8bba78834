#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/assets/asset.h"
#include "engine/assets/type_builder.h"
#include "engine/core/math.h"

namespace engine {
class Template;
}

namespace Pellmoor {

/// A value in an asset of its own, so that objects can share it without knowing each other.
struct VariableRef : engine::Asset {
  static void Describe(engine::TypeBuilder<VariableRef>& type);

  /// Empty when it holds nothing.
  std::string ValueText() const;

  std::variant<std::monostate, bool, double, std::string> Value;
};

/// A variable of one type. Its Value stands beside the untyped one of its base, and the two are unrelated.
template <class T>
struct TypedVariable final : VariableRef {
  static void Describe(engine::TypeBuilder<TypedVariable>& type) { type.Field("Value", &TypedVariable::Value); }

  T Value{};
};

using IntVariable = TypedVariable<int>;
using FloatVariable = TypedVariable<float>;
using BoolReference = TypedVariable<bool>;
using V2Reference = TypedVariable<engine::Vec2>;
using V3Reference = TypedVariable<engine::Vec3>;

/// Names a template, for objects that are to make the same thing.
struct TemplateReference final : engine::Asset {
  static void Describe(engine::TypeBuilder<TemplateReference>& type);

  std::shared_ptr<engine::Template> Value;
};

}  // namespace Pellmoor
