/*
 * Connects a loaded stage scene to the spawner, which waits for the food handed over here, and
 * checks stage names against the scene files when they are loaded.
 */
#include "game/stages/food_stage.h"

#include "engine/assets/type_builder.h"
#include "engine/scene/template.h"
#include "game/stages/stage_spawner.h"

namespace Pellmoor {

using namespace engine;

void FoodStage::OnCreate() {
  if (const Ref<StageSpawner> spawner = StageSpawner::Instance()) spawner->SetLastLoadedFood(Owner());
}

void StageSceneName::OnLoaded(const Data& data) {
  // Only the name matters: a stage called "a" needs "scenes/a.json".
  if (!Resources::Locate("scenes/" + Name() + ".json")) data.Fail("there is no scene \"" + Name() + "\"");
}

void StagesOrderScriptable::Describe(TypeBuilder<StagesOrderScriptable>& type) {
  type.Field("Stages", &StagesOrderScriptable::Stages);
}

}  // namespace Pellmoor
