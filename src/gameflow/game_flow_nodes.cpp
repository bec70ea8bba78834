/*
 * Decides where a flow goes next. A state asks its outgoing transitions in the order of their
 * connection, and each transition tests its conditions against parameters that the caller holds by
 * id. Asking has a side effect: a transition that triggers resets the triggers it tested. The
 * connection hooks guard edits made with Connect and Disconnect, and pass a change of the entry on
 * to the running GameFlow; Link bypasses them.
 */
#include "gameflow/game_flow_nodes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/enum_name.h"
#include "gameflow/game_flow.h"

namespace Tovrin::GameFlow {
namespace {

using engine::Log;
using Mode = GameTransitionConditionMode;
using Type = GameFlowParameterType;

bool Compare(double value, Mode mode, double threshold) {
  switch (mode) {
    case Mode::Greater: return value > threshold;
    case Mode::Less: return value < threshold;
    case Mode::Equals: return value == threshold;
    // This stands for NotEquals. If and IfNot would end up here too, so Supports has to be asked
    // first, as Holds does.
    default: return value != threshold;
  }
}

std::string_view WithArticle(Type type) {
  return type == Type::Float ? "a float" : type == Type::Int ? "an int" : "an bool";
}

}  // namespace

std::string GameFlowNode::ToString() const {
  return fmt::format("[{} name={}, id={}]", ShortTypeName(typeid(*this)), Name(), _id);
}

std::vector<GameFlowNode*> GameFlowNode::GetIdentifiablesWithSameTypeFromGraph(GameFlowGraph& graph) const {
  std::vector<GameFlowNode*> nodes = graph.Nodes();
  // typeid of a dereferenced pointer gives the type of the actual object, so states are kept for a
  // state and transitions for a transition.
  std::erase_if(nodes, [this](const GameFlowNode* node) { return typeid(*node) != typeid(*this); });
  return nodes;
}

GameState* GameState::GetNextState(const ParametersById& parameters) const {
  for (const Node* node : Connections(Port::Output)) {
    const auto* transition = dynamic_cast<const GameTransition*>(node);
    // The first transition that triggers ends the search. Those after it are not asked, so
    // triggers that only they test stay set.
    if (!transition || !transition->ShouldTrigger(parameters)) continue;
    if (!transition->Target()) {
      Log::Warning(fmt::format("[GameFlow] GameTransition {} has no output GameState.", transition->Name()));
    }
    return transition->Target();
  }
  return nullptr;
}

GameState* GameState::ForceNextState(int stateId) const {
  for (const Node* node : Connections(Port::Output)) {
    const auto* transition = dynamic_cast<const GameTransition*>(node);
    // ForceTrigger compares only the target's id, so triggers are not reset on this way.
    if (transition && transition->ForceTrigger(stateId)) return transition->Target();
  }
  return nullptr;
}

bool GameTransitionCondition::Supports(Type type) const {
  const bool testsTruth = mode == Mode::If || mode == Mode::IfNot;
  switch (type) {
    case Type::Float: return mode == Mode::Greater || mode == Mode::Less;
    case Type::Int: return !testsTruth;
    case Type::Bool: return testsTruth;
    default: return true;
  }
}

bool GameTransitionCondition::IsMetBy(const GameFlowParameter& parameter) const {
  switch (parameter.Type()) {
    case Type::Float: return Compare(parameter.valueFloat, mode, threshold);
    // A threshold of 2.5 becomes 2 and one of 3.5 becomes 4, in the default rounding mode, so that
    // Equals has a whole number to match.
    case Type::Int: return Compare(parameter.valueInt, mode, std::nearbyint(threshold));
    // With IfNot the right side is false, so a value of false meets the condition; with If a value
    // of true does.
    case Type::Bool: return parameter.valueBool == (mode == Mode::If);
    case Type::Trigger: return parameter.valueBool;
  }
  return false;
}

bool GameTransition::ShouldTrigger(const ParametersById& parameters) const {
  const auto holds = [&](const GameTransitionCondition& condition) { return Holds(condition, parameters); };
  // All conditions are tested before any trigger is reset. If a trigger is set but another
  // condition fails, the trigger stays set for a later try.
  if (_conditions.empty() || !std::ranges::all_of(_conditions, holds)) return false;
  for (const GameTransitionCondition& condition : _conditions) {
    const auto found = parameters.find(condition.parameterId);
    // The map holds pointers, so this changes the caller's parameter although the map is const.
    // The test for end() is needed because Holds lets a missing parameter pass.
    if (found != parameters.end() && found->second->Type() == Type::Trigger) found->second->valueBool = false;
  }
  return true;
}

bool GameTransition::Holds(const GameTransitionCondition& condition, const ParametersById& parameters) const {
  const auto found = parameters.find(condition.parameterId);
  if (found == parameters.end()) {
    Log::Warning(
        fmt::format("[GameFlow] No parameter found with id {} for transition {}", condition.parameterId, Name()));
    return true;
  }
  const GameFlowParameter& parameter = *found->second;
  if (condition.Supports(parameter.Type())) return condition.IsMetBy(parameter);
  Log::Error(fmt::format("[GameFlow] Check for transition {} failed. {} is not a valid mode for {} condition.", Name(),
                         engine::EnumName(condition.mode), WithArticle(parameter.Type())));
  return false;
}

void GameTransition::OnCreateConnection(Node& from, Node& to) {
  // Connect links the nodes before it calls this, so a connection between two transitions is
  // undone at once. Connect calls it on both ends; the second Disconnect finds nothing and
  // returns.
  if (dynamic_cast<GameTransition*>(&from) && dynamic_cast<GameTransition*>(&to)) from.Disconnect(to);
}

void EntryNode::OnCreateConnection(Node& /*from*/, Node& to) {
  auto* state = dynamic_cast<GameState*>(&to);
  if (GameFlow* flow = state ? GameFlow::Instance() : nullptr) flow->SetEntryState(state);
}

void EntryNode::OnRemoveConnection(Port port) {
  if (GameFlow* flow = port == Port::Output ? GameFlow::Instance() : nullptr) flow->SetEntryState(nullptr);
}

}  // namespace Tovrin::GameFlow
