#pragma once

#include <deque>

#include "engine/assets/asset.h"
#include "engine/assets/data.h"
#include "gameflow/game_flow_nodes.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tovrin::GameFlow {

/// The states of a flow, the transitions between them, and the parameters that those test. Its file is described in
/// docs/content.md; a name in it that matches nothing fails the load.
class GameFlowGraph final : public engine::Asset {
public:
  static void Describe(engine::TypeBuilder<GameFlowGraph>& type);

  /// New nodes, to be joined with Node::Connect. They live as long as the graph, and are numbered in the order of their
  /// creation.
  GameState& AddState(std::string name);
  GameTransition& AddTransition(std::string name, std::vector<GameTransitionCondition> conditions);

  /// The states, then the transitions.
  std::vector<GameFlowNode*> Nodes();

  EntryNode& Entry() { return _entry; }
  /// The state to which the entry node leads, or null.
  GameState* EntryState() const;
  /// Null when there is none of that name.
  GameState* FindState(std::string_view name);
  /// The state that a text in a content file names. Fails, naming the place, when there is none.
  GameState& RequireState(const engine::Data& name);

  /// The parameters with the values at which a flow starts.
  const std::vector<GameFlowParameter>& Parameters() const { return _parameters; }
  /// The parameter that a text in a content file names. Fails, naming the place, when there is none.
  const GameFlowParameter& RequireParameter(const engine::Data& name) const;
  /// Also fails when it is of another type.
  const GameFlowParameter& RequireParameter(const engine::Data& name, GameFlowParameterType type) const;

private:
  void OnLoaded(const engine::Data& data) override;
  void ReadParameters(const engine::Data& parameters);
  void ReadStates(const engine::Data& states);
  void ReadTransition(GameState& from, const engine::Data& transition);
  GameTransitionCondition ReadCondition(const engine::Data& data) const;

  EntryNode _entry;
  std::deque<GameState> _states;
  std::deque<GameTransition> _transitions;
  std::vector<GameFlowParameter> _parameters;
};

}  // namespace Tovrin::GameFlow
