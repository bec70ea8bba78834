/*
 * Adds the stage components and assets to the engine's type registry, each under its class name as
 * a string; renaming a class in C++ therefore leaves the registered name as it was.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "game/stages/food/food_pile.h"
#include "game/stages/food_stage.h"
#include "game/stages/stage_controller.h"
#include "game/stages/stage_spawner.h"

namespace Pellmoor {

void RegisterStageTypes(engine::TypeRegistry& types) {
  types.Add<StageController>("StageController");
  types.Add<StageSpawner>("StageSpawner");
  types.Add<AnimEventSpawnStage>("AnimEventSpawnStage");
  types.Add<FoodStage>("FoodStage");
  types.Add<FoodPile>("FoodPile");
  types.Add<StageSceneName>("StageSceneName");
  types.Add<StagesOrderScriptable>("StagesOrderScriptable");
}

}  // namespace Pellmoor
