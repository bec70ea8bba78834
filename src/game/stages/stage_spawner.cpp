/*
 * Loads stage scenes next to the running one and moves their food into one of two containers that
 * swap roles at each serving. A spawn joins or starts a load, then a routine waits for the scene
 * and for its food, which FoodStage reports through SetLastLoadedFood. Serve places the food and
 * AnnounceStage tells the game flow. A biome change removes the current food first and runs the
 * same path with a quick animation.
 */
#include "game/stages/stage_spawner.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "game/analytics/analytics_controller.h"
#include "game/biomes/ascend_manager.h"
#include "game/colony/ant_nest.h"
#include "gameflow/game_flow.h"

namespace Pellmoor {

using namespace engine;
using Tovrin::GameFlow::GameFlow;

namespace {

constexpr AnimatorName Spawn{"Spawn"};
constexpr AnimatorName QuickSpawn{"QuickSpawn"};
constexpr Vec3 PreloadPositionOffset{0, -100, 0};

}  // namespace

void StageSpawner::Describe(TypeBuilder<StageSpawner>& type) {
  type.Field("_ascendManager", &StageSpawner::_ascendManager)
      .Field("_antNest", &StageSpawner::_antNest)
      .Field("_objectContainer1", &StageSpawner::_objectContainer1)
      .Field("_objectContainer2", &StageSpawner::_objectContainer2)
      .Field("_objectContainer1Animator", &StageSpawner::_objectContainer1Animator)
      .Field("_objectContainer2Animator", &StageSpawner::_objectContainer2Animator)
      .Operation("SpawnCurrentStage", &StageSpawner::SpawnCurrentStage)
      .Operation("AnnounceStage", &StageSpawner::AnnounceStage);
}

void StageSpawner::OnCreate() {
  Register(this);
  // The positions are taken here, before any serving sets the animators in motion, and serve as
  // the resting places from then on.
  _next = {_objectContainer1, _objectContainer1Animator, _objectContainer1->Position()};
  _previous = {_objectContainer2, _objectContainer2Animator, _objectContainer2->Position()};
}

void StageSpawner::StageSpawnerStart() { _ascendManager->OnSetAscendId.Add(this, &StageSpawner::OnChangeAscend); }

void StageSpawner::PreloadCurrentStage() { LoadStageSceneAsync(_ascendManager->CurrentAscend().GetCurrentFoodStage()); }

void StageSpawner::PreloadNextStage() { LoadStageSceneAsync(_ascendManager->CurrentAscend().GetNextFoodStage()); }

void StageSpawner::LoadStageSceneAsync(const std::string& sceneName) {
  _stageSceneLoad = Load{sceneName, Scenes::LoadAsync(sceneName, LoadMode::Additive)};
  // Names are added as loads succeed, so the list is in order of completion, and a failed load
  // never enters it.
  _stageSceneLoad->promise.While(this).Then([this, sceneName](Ref<Scene>) { _loadedSceneList.push_back(sceneName); });
}

void StageSpawner::SetLastLoadedFood(SceneObject& food) {
  _lastLoadedFood = &food;
  food.SetPosition(food.Position() + PreloadPositionOffset);
}

void StageSpawner::RemovePreviousStageScene() {
  // Stops at one entry, so the scene that finished loading last stays; an empty list is left
  // alone.
  while (_loadedSceneList.size() > 1) {
    Scenes::Unload(_loadedSceneList.front());
    _loadedSceneList.erase(_loadedSceneList.begin());
  }
}

void StageSpawner::SpawnCurrentStage(bool ascendChanged) {
  GameFlow::Instance()->SetBool("StageComplete", false);
  SpawnStage(ascendChanged);
}

void StageSpawner::SpawnStage(bool ascendChanged) {
  const std::string& wanted = _ascendManager->CurrentAscend().GetCurrentFoodStage();
  // A preload still under way is used if it is for the wanted scene. After a biome change it may
  // be for another one, hence the comparison of names.
  if (!NextStageIsLoading() || _stageSceneLoad->sceneName != wanted) PreloadCurrentStage();

  // Adds to the flag rather than setting it: a plain spawn that replaces a waiting one would
  // otherwise lose the biome change.
  _ascendChanged |= ascendChanged;
  // Two waiting routines would both serve a food and swap the containers twice.
  StopRoutine(_spawning);
  _spawning = StartRoutine(WaitNextStageThenSpawn(*_stageSceneLoad));
}

// Takes the load by value, since _stageSceneLoad can be replaced during the wait.
Routine StageSpawner::WaitNextStageThenSpawn(Load load) {
  co_await Until([&load] { return load.promise.IsSettled(); });
  // A failed load also counts as settled. Leaving here keeps the old scenes, and keeps
  // _ascendChanged for the next spawn.
  if (!load.promise.IsResolved()) co_return;
  RemovePreviousStageScene();
  co_await Until([this] { return static_cast<bool>(_lastLoadedFood); });

  SceneObject& food = *_lastLoadedFood;
  const bool ascendChanged = std::exchange(_ascendChanged, false);
  Serve(food, ascendChanged);
  if (ascendChanged) {
    _antNest->SetEatingDone(true);
    _antNest->StartEating();
  }
  AnnounceStage();
  AnalyticsController::Instance()->LevelPrefabName = food.Name();
}

/// The nest is shown the food where it will come to rest, before the container's animation takes hold of it.
void StageSpawner::Serve(SceneObject& food, bool quickly) {
  // Undoes the shift of SetLastLoadedFood: a food made at height 2 was parked at -98 and gets 2
  // again, now relative to the container.
  const Vec3 inContainer = food.Position() - PreloadPositionOffset;
  food.SetPosition(_next.home + inContainer);
  _antNest->SetFood(food);

  _previous.animator->SetBool(Spawn, false);
  // This container was last filled two servings ago, and that food has had its time to leave.
  for (SceneObject* leftovers : _next.object->Children()) leftovers->Destroy();
  food.SetParent(_next.object.Get(), Keep::Local);
  food.SetLocalPosition(inContainer);
  _next.animator->SetBool(Spawn, true);
  if (quickly) _next.animator->SetTrigger(QuickSpawn);
  // The container just filled becomes the previous one, so the next serving sends it away.
  std::swap(_next, _previous);
}

void StageSpawner::AnnounceStage() {
  GameFlow& flow = *GameFlow::Instance();
  // The state can be null, so it is tested before its name is read.
  const bool isAwaited = flow.CurrentState() && flow.CurrentState()->Name() == "WaitForStage";
  if (isAwaited && !_antNest->IsWaitingForFood()) flow.SetTrigger("StageInstantiate");
}

void StageSpawner::DestroyCurrentStage() {
  // The nest lets go of the food before it is destroyed.
  _antNest->RemoveFood();
  if (_lastLoadedFood) _lastLoadedFood->Destroy();
}

void StageSpawner::OnChangeAscend() {
  DestroyCurrentStage();
  SpawnCurrentStage(true);
}

void AnimEventSpawnStage::Describe(TypeBuilder<AnimEventSpawnStage>& type) {
  type.Operation("SpawnStage", &AnimEventSpawnStage::SpawnStage);
}

}  // namespace Pellmoor
