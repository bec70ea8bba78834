/*
 * Runs the state machine. The setters store a parameter and raise a flag; the late-frame step
 * clears the flag and follows transitions until none applies. SetState does not wait for that step
 * and moves at once, but both paths go through MoveTo, which calls the listeners of the state
 * left, then those of the state entered, then the flow-wide event. OnCreate fills the two maps
 * behind lookups by id, so those lookups find nothing before it has run.
 */
#include "gameflow/game_flow.h"

#include <fmt/core.h>

#include <algorithm>

#include "gameflow/game_flow_events.h"

namespace Tovrin::GameFlow {
namespace {

using engine::Log;
using engine::Subscription;
using enum GameFlowParameterType;

// Indexed by the numeric value of GameFlowParameterType, so the words must keep the enum's order.
constexpr std::string_view TypeWords[] = {"float", "int", "bool", "trigger"};

void ReportNotMoved(std::string_view reason) { Log::Error(fmt::format("[GameFlow] SetState failed, {}", reason)); }

}  // namespace

float GameFlow::GetFloat(ParameterKey key) {
  const GameFlowParameter* parameter = FindParameter(key, Float, "GetFloat");
  return parameter ? parameter->valueFloat : 0;
}

int GameFlow::GetInt(ParameterKey key) {
  const GameFlowParameter* parameter = FindParameter(key, Int, "GetInt");
  return parameter ? parameter->valueInt : 0;
}

bool GameFlow::GetBool(ParameterKey key) {
  const GameFlowParameter* parameter = FindParameter(key, Bool, "GetBool");
  return parameter && parameter->valueBool;
}

void GameFlow::SetFloat(ParameterKey key, float value) {
  Assign(FindParameter(key, Float, "SetFloat"), &GameFlowParameter::valueFloat, value);
}

void GameFlow::SetInt(ParameterKey key, int value) {
  Assign(FindParameter(key, Int, "SetInt"), &GameFlowParameter::valueInt, value);
}

void GameFlow::SetBool(ParameterKey key, bool value) {
  Assign(FindParameter(key, Bool, "SetBool"), &GameFlowParameter::valueBool, value);
}

void GameFlow::SetTrigger(ParameterKey key) {
  // Triggers are stored in valueBool like the bools; the type check in FindParameter keeps the two
  // apart.
  Assign(FindParameter(key, Trigger, "SetTrigger"), &GameFlowParameter::valueBool, true);
}

void GameFlow::ResetTrigger(ParameterKey key) {
  // Clearing a trigger does not go through Assign, so by itself it asks for no evaluation.
  if (GameFlowParameter* trigger = FindParameter(key, Trigger, "ResetTrigger")) trigger->valueBool = false;
}

int GameFlow::GetParameterId(std::string_view name) const {
  const auto parameter = std::ranges::find(_parameters, name, &GameFlowParameter::Name);
  if (parameter != _parameters.end()) return parameter->Id();
  Log::Error(fmt::format("[GameFlow] GetParameterId failed, no parameter found with the name {}", name));
  return -1;
}

bool GameFlow::SetState(const GameState* state) {
  if (!state) ReportNotMoved("provided state is null!");
  return state && SetState(state->Id());
}

bool GameFlow::SetState(int stateId) {
  if (!HasCurrentState()) return false;
  if (GameState* next = _currentState->ForceNextState(stateId)) return MoveTo(*next);
  // The move has already failed here, and the lookup only chooses the message: a known state is
  // reported as having no transition to it, an unknown id is reported by FindState.
  if (const GameState* wanted = FindState(stateId, "SetState")) {
    ReportNotMoved(fmt::format("no transition found from states {} to {}", _currentState->Name(), wanted->Name()));
  }
  return false;
}

Subscription GameFlow::AddOnEnableStateListener(int stateId, std::function<void()> action) {
  GameState* state = FindState(stateId, "AddOnEnableStateListener");
  return state ? state->onEnable.Add(std::move(action)) : Subscription();
}

void GameFlow::RemoveOnEnableStateListener(int stateId, Subscription listener) {
  if (GameState* state = FindState(stateId, "RemoveOnEnableStateListener")) state->onEnable.Remove(listener);
}

Subscription GameFlow::AddOnDisableStateListener(int stateId, std::function<void()> action) {
  GameState* state = FindState(stateId, "AddOnDisableStateListener");
  return state ? state->onDisable.Add(std::move(action)) : Subscription();
}

void GameFlow::RemoveOnDisableStateListener(int stateId, Subscription listener) {
  if (GameState* state = FindState(stateId, "RemoveOnDisableStateListener")) state->onDisable.Remove(listener);
}

void GameFlow::OnBeforeSerialize() {
  for (GameStateData& entry : _gameStateData) entry.name = entry.gameState ? entry.gameState->Name() : "EmptyState";
}

void GameFlow::PruneGameStates() {
  std::erase_if(_gameStateData, [](const GameStateData& entry) { return !entry.gameState; });
}

void GameFlow::OnCreate() {
  for (size_t index = 0; index < _gameStateData.size(); ++index) {
    const GameStateData& entry = _gameStateData[index];
    // A bad entry is reported and skipped, so the rest of the list is still bound.
    if (!entry.gameState) {
      Log::Error(fmt::format("[GameFlow] Missing State in GameStateData index {}", index));
      continue;
    }
    // Hooks the scene's events into the state's own, so that a move fires them along with the
    // listeners added from code.
    entry.gameState->onEnable.Add(this, entry.onEnable);
    entry.gameState->onDisable.Add(this, entry.onDisable);
    // If two entries name the same state, both have their events added, while the map keeps the
    // first insertion.
    _stateIdToState.emplace(entry.gameState->Id(), entry.gameState);
  }
  // The map stores addresses of elements of _parameters, so that vector must not grow or be
  // replaced from here on. SetGraph throws once the maps are filled for this reason.
  for (GameFlowParameter& parameter : _parameters) _parameterIdToState.emplace(parameter.Id(), &parameter);
  // With an empty list the current state stays null, even if the graph supplied an entry state.
  if (!_gameStateData.empty()) _currentState = _previousState = _entryState;
}

void GameFlow::OnStart() {
  // The entry state is entered without MoveTo, so its listeners run but OnGameStateChanged is not
  // sent for it.
  if (_currentState) _currentState->onEnable();
}

void GameFlow::OnLateFrame() {
  // The flag is cleared before the evaluation, not after it, so a parameter set by a listener
  // during the moves raises it again and is sure to be evaluated in the next late frame.
  if (std::exchange(_shouldCheckSetState, false)) Evaluate();
}

void GameFlow::Evaluate() {
  // Each pass starts from the state that the last one reached. If A to B and B to C both hold, the
  // first pass moves to B, the second to C, and the third ends the loop when C offers no
  // transition.
  for (int moves = 0; moves < MaxMovesPerEvaluation; ++moves) {
    GameState* next = HasCurrentState() ? _currentState->GetNextState(_parameterIdToState) : nullptr;
    // A transition that leads back to the current state also ends the loop, because MoveTo reports
    // it and returns false.
    if (!next || !MoveTo(*next)) return;
  }
  Log::Error(fmt::format("[GameFlow] Evaluation stopped in state {} after {} moves: the transitions form a circle.",
                         _currentState->Name(), MaxMovesPerEvaluation));
}

bool GameFlow::HasCurrentState() const {
  if (!_currentState) ReportNotMoved("_currentState is null!");
  return _currentState;
}

bool GameFlow::MoveTo(GameState& next) {
  // States are compared by address. Entering the current state again counts as an error, and
  // neither its onDisable nor its onEnable runs.
  if (&next == _currentState) {
    ReportNotMoved(fmt::format("already in state {}!", next.Name()));
    return false;
  }
  _previousState = _currentState;
  // Listeners can read the flow while it moves, so the order of these steps shows: during
  // onDisable both CurrentState and PreviousState give the state being left, and from onEnable on
  // CurrentState gives the new one.
  _currentState->onDisable();
  _currentState = &next;
  next.onEnable();
  GameFlowEvents::OnGameStateChanged(_currentState, _previousState);
  return true;
}

GameFlowParameter* GameFlow::FindParameter(ParameterKey key, GameFlowParameterType type, std::string_view operation) {
  const int* id = std::get_if<int>(&key);
  if (id) {
    const auto found = _parameterIdToState.find(*id);
    // An id that exists with another type counts as not found, so a value is not read from the
    // wrong member.
    if (found != _parameterIdToState.end() && found->second->Type() == type) return found->second;
  } else {
    // The search by name goes through the vector and compares the type too, so parameters of
    // different types may share a name. It does not need the map and therefore works before
    // OnCreate, unlike the search by id.
    for (GameFlowParameter& parameter : _parameters) {
      if (parameter.Type() == type && parameter.Name() == std::get<std::string_view>(key)) return &parameter;
    }
  }
  const std::string sought = id ? fmt::format("id {}", *id) : fmt::format("name {}", std::get<std::string_view>(key));
  Log::Warning(fmt::format("[GameFlow] {} failed, no {} parameter found with the {}", operation,
                           TypeWords[static_cast<size_t>(type)], sought));
  return nullptr;
}

GameState* GameFlow::FindState(int stateId, std::string_view operation) const {
  const auto found = _stateIdToState.find(stateId);
  if (found != _stateIdToState.end()) return found->second;
  Log::Error(fmt::format("[GameFlow] {} failed, no state found for id {}", operation, stateId));
  return nullptr;
}

// The pointer to member lets the float, int, bool and trigger setters share one path that stores
// the value and requests an evaluation.
template <class Value>
void GameFlow::Assign(GameFlowParameter* parameter, Value GameFlowParameter::*member, Value value) {
  // FindParameter has already warned about a null result, so the setters pass it on unchecked.
  if (!parameter) return;
  parameter->*member = value;
  _shouldCheckSetState = true;
}

}  // namespace Tovrin::GameFlow
