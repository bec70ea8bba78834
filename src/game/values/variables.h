#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace engine {
class Template;
template <class T>
class TypeBuilder;
}  // namespace engine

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
struct TypedVariable : VariableRef {
  T Value{};
};

class IntVariable final : public TypedVariable<int> {};
class FloatVariable final : public TypedVariable<float> {};
class BoolReference final : public TypedVariable<bool> {};
class V2Reference final : public TypedVariable<engine::Vec2> {};
class V3Reference final : public TypedVariable<engine::Vec3> {};

struct TemplateReference final : engine::Asset {
  std::shared_ptr<engine::Template> Value;
};

}  // namespace Pellmoor
