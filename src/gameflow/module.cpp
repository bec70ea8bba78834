#include "gameflow/module.h"

#include "engine/assets/type_registry.h"
#include "gameflow/game_flow.h"

namespace modules {

void RegisterGameFlowTypes(engine::TypeRegistry& types) {
  namespace flow = Tovrin::GameFlow;
  types.Add<flow::GameFlowGraph>("Tovrin.GameFlow.GameFlowGraph");
  types.Add<flow::GameFlow>("Tovrin.GameFlow.GameFlow");
}

}  // namespace modules
