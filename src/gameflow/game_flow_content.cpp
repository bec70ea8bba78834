// How scene data sets GameFlow up and calls it.

#include "engine/assets/type_builder.h"
#include "gameflow/game_flow.h"

namespace Tovrin::GameFlow {
namespace {

using engine::Data;
using enum GameFlowParameterType;

// The expected type is a template argument, so that each instantiation is a plain function that
// Checked can take for one kind of parameter.
template <GameFlowParameterType Expected>
void CheckParameter(GameFlow& flow, std::span<const Data> arguments) {
  // The first argument serves twice: as the name to look up and as the place to report when the
  // flow has no graph. An empty argument list has nothing to look up and passes this check.
  if (!arguments.empty()) flow.RequireGraph(arguments[0]).RequireParameter(arguments[0], Expected);
}

void CheckState(GameFlow& flow, std::span<const Data> arguments) {
  if (!arguments.empty()) flow.RequireGraph(arguments[0]).RequireState(arguments[0]);
}

}  // namespace

void GameFlow::Describe(engine::TypeBuilder<GameFlow>& type) {
  using Name = std::string_view;
  // The graph goes through a setter and not a plain field, because the entry state and the
  // parameters have to change together with it.
  type.Property("_graph", &GameFlow::Graph, &GameFlow::SetGraph).Custom("_gameStateData", &GameFlow::ReadGameStates);
  type.Operation(
          "SetFloat", +[](GameFlow& flow, Name name, float value) { flow.SetFloat(name, value); })
      .Checked(CheckParameter<Float>);
  type.Operation(
          "SetInt", +[](GameFlow& flow, Name name, int value) { flow.SetInt(name, value); })
      .Checked(CheckParameter<Int>);
  type.Operation(
          "SetBool", +[](GameFlow& flow, Name name, bool value) { flow.SetBool(name, value); })
      .Checked(CheckParameter<Bool>);
  type.Operation(
          "SetTrigger", +[](GameFlow& flow, Name name) { flow.SetTrigger(name); })
      .Checked(CheckParameter<Trigger>);
  type.Operation(
          "ResetTrigger", +[](GameFlow& flow, Name name) { flow.ResetTrigger(name); })
      .Checked(CheckParameter<Trigger>);
  // Scene data gives a state's name, while SetState takes a pointer or an id, so the name is
  // resolved in the graph first. Without a graph a null goes on, and SetState reports it.
  type.Operation(
          "SetState",
          +[](GameFlow& flow, Name name) { flow.SetState(flow._graph ? flow._graph->FindState(name) : nullptr); })
      .Checked(CheckState);
}

GameFlowGraph& GameFlow::RequireGraph(const Data& place) const {
  if (!_graph) place.Fail("the flow has no graph");
  return *_graph;
}

void GameFlow::SetGraph(std::shared_ptr<GameFlowGraph> graph) {
  // A filled map means that OnCreate has run. Replacing _parameters after that would leave
  // _parameterIdToState pointing at destroyed elements.
  if (!_stateIdToState.empty() || !_parameterIdToState.empty()) {
    throw std::logic_error("A running flow keeps its graph");
  }
  _graph = std::move(graph);
  _entryState = _graph ? _graph->EntryState() : nullptr;
  // The flow keeps its own copy of the parameters, so values set during play do not change those
  // in the graph.
  _parameters = _graph ? _graph->Parameters() : std::vector<GameFlowParameter>();
}

void GameFlow::ReadGameStates(const Data& list) {
  for (const Data& item : list.Items()) {
    GameStateData& entry = _gameStateData.emplace_back();
    engine::FieldReader fields(item);
    fields("onEnable", entry.onEnable);
    fields("onDisable", entry.onDisable);
    const std::optional<Data> state = fields.Take("gameState");
    fields.Finish();
    // An entry without a state stays in the list with a null pointer; OnCreate reports it by its
    // index, and PruneGameStates can drop it.
    if (!state || state->IsNull()) continue;

    entry.name = state->Text();
    // The graph may stand after this list.
    list.Context()->afterLoad.emplace_back([this, index = _gameStateData.size() - 1, name = *state] {
      // The entry is found again by index, because a reference to it could dangle once the vector
      // grows for a later item.
      _gameStateData[index].gameState = &RequireGraph(name).RequireState(name);
    });
  }
}

}  // namespace Tovrin::GameFlow
