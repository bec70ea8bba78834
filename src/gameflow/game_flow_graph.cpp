/*
 * Builds a flow graph from content data in two passes. The readers named in Describe first create
 * the parameters and the bare states; OnLoaded then goes through "states" again for the
 * transitions and links the entry, when every name can be looked up whatever its place in the
 * file. Nodes point at each other with raw pointers into the graph's deques, so they must not
 * move. A lookup or check that fails ends in Data::Fail, and the lines after such a call count on
 * it not returning.
 */
#include "gameflow/game_flow_graph.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/type_builder.h"
#include "engine/core/enum_name.h"
#include "gameflow/identifiable_utility.h"

namespace Tovrin::GameFlow {
namespace {

using engine::Data;

/// A value that is a list, or else the list of just that value.
std::vector<Data> OneOrMore(const Data& data) { return data.IsList() ? data.Items() : std::vector{data}; }

/// "Type", or ["Type", first value].
GameFlowParameter ReadParameter(const Data& data) {
  const std::vector<Data> parts = OneOrMore(data);
  if (parts.empty() || parts.size() > 2) data.Fail("expected a type, or a list of a type and a value");
  // A type alone leaves the value at 0 or false, while ["Int", 3] starts the parameter at 3.
  GameFlowParameter parameter(data.Key(), parts[0].As<GameFlowParameterType>());
  if (parts.size() == 1) return parameter;
  switch (parameter.Type()) {
    case GameFlowParameterType::Float: parts[1].ReadInto(parameter.valueFloat); break;
    case GameFlowParameterType::Int: parts[1].ReadInto(parameter.valueInt); break;
    // Bool and Trigger share valueBool, so ["Trigger", true] gives a trigger that is set from the
    // start.
    default: parts[1].ReadInto(parameter.valueBool);
  }
  return parameter;
}

}  // namespace

void GameFlowGraph::Describe(engine::TypeBuilder<GameFlowGraph>& type) {
  // What refers to other members waits for OnLoaded, so that the file may have them in any order.
  const auto later = [](GameFlowGraph&, const Data&) {};
  type.Custom("parameters", &GameFlowGraph::ReadParameters)
      .Custom("states", &GameFlowGraph::ReadStates)
      .Custom("entry", later);
}

GameState& GameFlowGraph::AddState(std::string name) {
  // The id is the state's index plus the first id: the third state gets 0 + 2 = 2. Growing a deque
  // at its end leaves references to its elements valid, and the links between nodes depend on
  // that.
  return _states.emplace_back(std::move(name), IdentifiableUtility::FirstStateId + static_cast<int>(_states.size()));
}

GameTransition& GameFlowGraph::AddTransition(std::string name, std::vector<GameTransitionCondition> conditions) {
  // The first transition gets 10000 and the second 10001, which stays clear of the state ids while
  // there are at most 10000 states.
  const int id = IdentifiableUtility::FirstTransitionId + static_cast<int>(_transitions.size());
  return _transitions.emplace_back(std::move(name), id, std::move(conditions));
}

std::vector<GameFlowNode*> GameFlowGraph::Nodes() {
  std::vector<GameFlowNode*> nodes;
  for (GameState& state : _states) nodes.push_back(&state);
  for (GameTransition& transition : _transitions) nodes.push_back(&transition);
  return nodes;
}

GameState* GameFlowGraph::EntryState() const {
  const std::vector<Node*>& targets = _entry.Connections(Port::Output);
  // Link appends, so the last target is the newest one: connecting the entry to a second state
  // makes that one count.
  return targets.empty() ? nullptr : dynamic_cast<GameState*>(targets.back());
}

GameState* GameFlowGraph::FindState(std::string_view name) {
  const auto state = std::ranges::find(_states, name, &GameState::Name);
  return state == _states.end() ? nullptr : &*state;
}

GameState& GameFlowGraph::RequireState(const Data& name) {
  GameState* state = FindState(name.Text());
  if (!state) name.Fail(fmt::format("the flow has no state \"{}\"", name.Text()));
  return *state;
}

const GameFlowParameter& GameFlowGraph::RequireParameter(const Data& name) const {
  // The result refers into a vector, so it holds only until the next parameter is added;
  // ReadParameters is where that happens.
  const auto parameter = std::ranges::find(_parameters, name.Text(), &GameFlowParameter::Name);
  if (parameter == _parameters.end()) name.Fail(fmt::format("the flow has no parameter \"{}\"", name.Text()));
  return *parameter;
}

const GameFlowParameter& GameFlowGraph::RequireParameter(const Data& name, GameFlowParameterType type) const {
  const GameFlowParameter& parameter = RequireParameter(name);
  if (parameter.Type() != type) {
    name.Fail(fmt::format("\"{}\" is no {}", name.Text(), engine::EnumName(type)));
  }
  return parameter;
}

void GameFlowGraph::OnLoaded(const Data& data) {
  for (const Data& state : data["states"].Members()) {
    // FindState cannot give null here, because ReadStates has added a state for each key of this
    // same object.
    for (const Data& transition : state.Items()) ReadTransition(*FindState(state.Key()), transition);
  }
  _entry.Link(RequireState(data["entry"]));
}

void GameFlowGraph::ReadParameters(const Data& parameters) {
  for (const Data& member : parameters.Members()) {
    GameFlowParameter parameter = ReadParameter(member);
    // Ids are compared instead of names, since conditions find their parameter by id. This catches
    // a repeated name as well as two different names with the same hash.
    const auto twin = std::ranges::find(_parameters, parameter.Id(), &GameFlowParameter::Id);
    if (twin != _parameters.end()) member.Fail(fmt::format("it has the same id as \"{}\"", twin->Name()));
    _parameters.push_back(std::move(parameter));
  }
}

void GameFlowGraph::ReadStates(const Data& states) {
  for (const Data& state : states.Members()) {
    // FindState returns the first match, so a second state of the same name could never be reached
    // by name.
    if (FindState(state.Key())) state.Fail("there is a state of this name already");
    AddState(state.Key());
  }
}

void GameFlowGraph::ReadTransition(GameState& from, const Data& transition) {
  engine::FieldReader fields(transition);
  fields.Take("to");
  GameState& to = RequireState(transition["to"]);
  std::vector<GameTransitionCondition> conditions;
  // Without "when" the list stays empty, and ShouldTrigger is false for an empty list: only
  // ForceNextState can take such a transition.
  if (const auto when = fields.Take("when")) {
    // A list here is a list of conditions, so one condition with a mode needs a list of its own:
    // [["Speed", "Greater", 5]] is one test, but ["Speed", "Greater", 5] is read as three
    // conditions that each name a parameter.
    for (const Data& condition : OneOrMore(*when)) conditions.push_back(ReadCondition(condition));
  }
  fields.Finish();

  GameTransition& added = AddTransition(from.Name() + " to " + to.Name(), std::move(conditions));
  // The order of these links is the order in which GetNextState asks the transitions, so the order
  // in the file sets their priority.
  from.Link(added);
  added.Link(to);
}

/// "Parameter", or ["Parameter", "Mode"], or ["Parameter", "Mode", threshold].
GameTransitionCondition GameFlowGraph::ReadCondition(const Data& data) const {
  const std::vector<Data> parts = OneOrMore(data);
  if (parts.empty() || parts.size() > 3) data.Fail("expected a parameter, then perhaps a mode and a threshold");
  const GameFlowParameter& parameter = RequireParameter(parts[0]);
  // The mode starts as If and the threshold as 0. A name alone thus suits a bool or a trigger, but
  // fails the check below for a float or an int.
  GameTransitionCondition condition{.parameterId = parameter.Id()};
  if (parts.size() > 1) parts[1].ReadInto(condition.mode);
  if (parts.size() > 2) parts[2].ReadInto(condition.threshold);
  if (!condition.Supports(parameter.Type())) {
    data.Fail(fmt::format("\"{}\" cannot be tested in this mode", parameter.Name()));
  }
  return condition;
}

}  // namespace Tovrin::GameFlow
