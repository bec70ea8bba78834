#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/event.h"

namespace Tovrin::GameFlow {

enum class GameFlowParameterType { Float, Int, Bool, Trigger };
constexpr std::array<std::string_view, 4> EnumNames(GameFlowParameterType) {
  return {"Float", "Int", "Bool", "Trigger"};
}

/// A named value that the flow's transitions test. Its id is the engine::NameHash of its name.
class GameFlowParameter {
public:
  GameFlowParameter(std::string name, GameFlowParameterType type);

  const std::string& Name() const { return _name; }
  /// Changes the id with it, and raises OnNameChanged.
  void SetName(std::string name);
  int Id() const { return _id; }
  GameFlowParameterType Type() const { return _type; }
  std::string ToString() const;

  /// Raised with the old and the new id.
  static engine::Event<int, int>& OnNameChanged();

  float valueFloat = 0;
  int valueInt = 0;
  /// Also the state of a trigger.
  bool valueBool = false;

private:
  std::string _name;
  int _id;
  GameFlowParameterType _type;
};

using ParametersById = std::unordered_map<int, GameFlowParameter*>;

}  // namespace Tovrin::GameFlow
