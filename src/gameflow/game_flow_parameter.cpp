/*
 * Keeps a parameter's id equal to the hash of its name, at construction and on each rename, and
 * reports renames through one event that all parameters share.
 */
#include "gameflow/game_flow_parameter.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/name_hash.h"
#include "engine/core/state.h"

namespace Tovrin::GameFlow {
namespace {

struct NameChanged : engine::Event<int, int> {};

}  // namespace

// _name is declared before _id and so is initialised first; the hash must read the member, as the
// argument has been moved from.
GameFlowParameter::GameFlowParameter(std::string name, GameFlowParameterType type)
    : _name(std::move(name)), _id(engine::NameHash(_name)), _type(type) {}

void GameFlowParameter::SetName(std::string name) {
  _name = std::move(name);
  const int oldId = std::exchange(_id, engine::NameHash(_name));
  OnNameChanged()(oldId, _id);
}

std::string GameFlowParameter::ToString() const {
  return fmt::format("[GameFlowParameter name={}, id={}]", _name, _id);
}

engine::Event<int, int>& GameFlowParameter::OnNameChanged() { return engine::State<NameChanged>(); }

}  // namespace Tovrin::GameFlow
