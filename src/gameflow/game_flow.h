#pragma once

#include <variant>

#include "framework/singletons/scene_singleton.h"
#include "gameflow/game_flow_graph.h"

namespace Tovrin::GameFlow {

/// The scene's side of one state: what happens on entering it and on leaving it.
struct GameStateData {
  std::string name;
  GameState* gameState = nullptr;
  engine::Event<> onEnable;
  engine::Event<> onDisable;
};

/// The state machine of the game's phases. Code only sets parameters and reads the current state; what a state does is
/// bound in scene data. Late in every frame in which a parameter was set, even to the value that it had, the flow
/// follows the first transition that holds, again and again, until none does.
///
///     GameFlow::Instance()->SetBool("StageComplete", true);
class GameFlow final : public SceneSingleton<GameFlow> {
public:
  /// A parameter's name, or its id.
  using ParameterKey = std::variant<std::string_view, int>;

  /// Beyond this, the graph is taken to be going round in a circle, and the evaluation ends with an error.
  static constexpr int MaxMovesPerEvaluation = 256;

  static void Describe(engine::TypeBuilder<GameFlow>& type);

  /// A key that matches no parameter of the type is a warning, changes nothing, and reads as 0 or false.
  float GetFloat(ParameterKey key);
  int GetInt(ParameterKey key);
  bool GetBool(ParameterKey key);
  void SetFloat(ParameterKey key, float value);
  void SetInt(ParameterKey key, int value);
  void SetBool(ParameterKey key, bool value);
  /// A trigger stays set until a transition that tests it is taken.
  void SetTrigger(ParameterKey key);
  void ResetTrigger(ParameterKey key);
  /// An error and -1 for an unknown name.
  int GetParameterId(std::string_view name) const;

  /// Moves now, along a transition of the current state, whatever its conditions say. An error and false when no
  /// transition leads there.
  bool SetState(const GameState* state);
  bool SetState(int stateId);

  /// An id that matches no state of the scene's list is an error.
  engine::Subscription AddOnEnableStateListener(int stateId, std::function<void()> action);
  void RemoveOnEnableStateListener(int stateId, engine::Subscription listener);
  engine::Subscription AddOnDisableStateListener(int stateId, std::function<void()> action);
  void RemoveOnDisableStateListener(int stateId, engine::Subscription listener);

  /// Null when the flow has no states.
  GameState* CurrentState() const { return _currentState; }
  GameState* PreviousState() const { return _previousState; }
  GameState* EntryState() const { return _entryState; }
  void SetEntryState(GameState* state) { _entryState = state; }
  const std::shared_ptr<GameFlowGraph>& Graph() const { return _graph; }
  const std::vector<GameFlowParameter>& Parameters() const { return _parameters; }

  /// The graph, for checking the content that stands at `place`, which fails when there is none.
  GameFlowGraph& RequireGraph(const engine::Data& place) const;

  /// For tools that edit the scene's list: name each entry after its state, and drop those that have none.
  void OnBeforeSerialize();
  void PruneGameStates();
  /// A list that has been read back needs no repair.
  void OnAfterDeserialize() {}
  const std::vector<GameStateData>& GameStates() const { return _gameStateData; }

private:
  void SetGraph(std::shared_ptr<GameFlowGraph> graph);
  void ReadGameStates(const engine::Data& list);

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;

  void Evaluate();
  bool HasCurrentState() const;
  bool MoveTo(GameState& next);
  GameFlowParameter* FindParameter(ParameterKey key, GameFlowParameterType type, std::string_view operation);
  GameState* FindState(int stateId, std::string_view operation) const;
  template <class Value>
  void Assign(GameFlowParameter* parameter, Value GameFlowParameter::*member, Value value);

  std::shared_ptr<GameFlowGraph> _graph;
  std::vector<GameStateData> _gameStateData;
  GameState* _entryState = nullptr;
  std::vector<GameFlowParameter> _parameters;
  GameState* _currentState = nullptr;
  GameState* _previousState = nullptr;
  std::unordered_map<int, GameState*> _stateIdToState;
  ParametersById _parameterIdToState;
  bool _shouldCheckSetState = false;
};

}  // namespace Tovrin::GameFlow
