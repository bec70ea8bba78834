/*
 * Enters the flow, its graph and the two button components in the engine's type registry, each
 * under a full dotted name that is written out here.
 */
#include "gameflow/module.h"

#include "engine/assets/type_registry.h"
#include "gameflow/game_flow.h"
#include "gameflow/ui/flow_buttons.h"

namespace modules {

void RegisterGameFlowTypes(engine::TypeRegistry& types) {
  namespace flow = Tovrin::GameFlow;
  types.Add<flow::GameFlowGraph>("Tovrin.GameFlow.GameFlowGraph");
  types.Add<flow::GameFlow>("Tovrin.GameFlow.GameFlow");
  types.Add<flow::UI::SetGameFlowParameter>("Tovrin.GameFlow.UI.SetGameFlowParameter");
  types.Add<flow::UI::SetGameStateButton>("Tovrin.GameFlow.UI.SetGameStateButton");
}

}  // namespace modules
