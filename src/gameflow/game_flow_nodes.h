#pragma once

#include "gameflow/game_flow_parameter.h"
#include "gameflow/node.h"

namespace Tovrin::GameFlow {

class GameFlowGraph;

/// The base of states and transitions: a node with an id.
class GameFlowNode : public Node {
public:
  GameFlowNode(std::string name, int id) : Node(std::move(name)), _id(id) {}

  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  std::string ToString() const;

  /// For an editor: the graph's states when this is a state, and its transitions when this is one.
  std::vector<GameFlowNode*> GetIdentifiablesWithSameTypeFromGraph(GameFlowGraph& graph) const;

private:
  int _id;
};

/// A screen or phase of the game. Its output leads to its transitions.
class GameState final : public GameFlowNode {
public:
  using GameFlowNode::GameFlowNode;

  /// Where the first transition that holds leads; null when none holds, or when that one leads nowhere.
  GameState* GetNextState(const ParametersById& parameters) const;
  /// The state of that id, when a transition leads there; conditions play no part.
  GameState* ForceNextState(int stateId) const;

  /// Raised on entering and on leaving.
  engine::Event<> onEnable;
  engine::Event<> onDisable;
};

enum class GameTransitionConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };
constexpr std::array<std::string_view, 6> EnumNames(GameTransitionConditionMode) {
  return {"If", "IfNot", "Greater", "Less", "Equals", "NotEquals"};
}

/// A test of one parameter. A float takes Greater and Less, an int also Equals and NotEquals (with the threshold
/// rounded, ties to even), a bool If and IfNot, and a trigger holds when it is set, whatever the mode.
struct GameTransitionCondition {
  int parameterId = 0;
  GameTransitionConditionMode mode = GameTransitionConditionMode::If;
  float threshold = 0;

  /// Whether a parameter of that type can be tested in this mode.
  bool Supports(GameFlowParameterType type) const;
  bool IsMetBy(const GameFlowParameter& parameter) const;
};

/// The way from one state to another.
class GameTransition final : public GameFlowNode {
public:
  GameTransition(std::string name, int id, std::vector<GameTransitionCondition> conditions)
      : GameFlowNode(std::move(name), id), _conditions(std::move(conditions)) {}

  /// Whether it has conditions and all are met; it then resets the triggers that it tested. A condition on a missing
  /// parameter is met, with a warning, and one in a mode that its parameter does not support fails, with an error.
  bool ShouldTrigger(const ParametersById& parameters) const;
  /// Whether it leads to the state of that id.
  bool ForceTrigger(int stateId) const { return Target() && Target()->Id() == stateId; }
  GameState* Target() const { return dynamic_cast<GameState*>(GetValue(Port::Output)); }

private:
  void OnCreateConnection(Node& from, Node& to) override;
  bool Holds(const GameTransitionCondition& condition, const ParametersById& parameters) const;

  std::vector<GameTransitionCondition> _conditions;
};

/// Points at the state in which the flow begins. Editing its connection changes GameFlow's entry state.
class EntryNode final : public Node {
public:
  EntryNode() : Node("Entry") {}

  Node* GetValue(Port /*port*/) const override { return nullptr; }

private:
  void OnCreateConnection(Node& from, Node& to) override;
  void OnRemoveConnection(Port port) override;
};

}  // namespace Tovrin::GameFlow
