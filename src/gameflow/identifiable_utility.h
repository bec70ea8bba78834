#pragma once

#include <deque>

#include "engine/core/state.h"

namespace Tovrin::GameFlow {

class GameFlowNode;

/// Where an editor's ids come from. A graph numbers its own nodes from the first ids on, and a parameter's id is the
/// hash of its name, so there is never one left to assign.
class IdentifiableUtility {
public:
  static constexpr int FirstStateId = 0;
  static constexpr int FirstTransitionId = 10000;
  static constexpr int FirstParameterId = 20000;

  /// The nodes for which an editor still wants an id. It must take a node out before its graph goes.
  static std::deque<GameFlowNode*>& WaitingForIds() { return engine::State<IdentifiableUtility>()._waiting; }
  /// Leaves the id as it is.
  static void AssignIdTo(GameFlowNode& /*node*/) {}

private:
  std::deque<GameFlowNode*> _waiting;
};

/// Tell an editor that a field holds the id of a parameter, and of a state. See engine::TypeBuilder::With.
struct GameFlowParameterAttribute {};
struct GameStateAttribute {};

}  // namespace Tovrin::GameFlow
