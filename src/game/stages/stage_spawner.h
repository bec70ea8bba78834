#pragma once

#include "engine/scene/scenes.h"
#include "game/common/instance.h"

namespace engine {
class Animator;
}

namespace Pellmoor {

namespace Ascend {
class AscendManager;
}
class AntNest;

/// Loads stage scenes and serves their food. Two containers take turns, so that the old food can leave while the new
/// one arrives; their animators have the bool "Spawn" and the trigger "QuickSpawn".
class StageSpawner final : public engine::Component, public Registered<StageSpawner> {
public:
  static void Describe(engine::TypeBuilder<StageSpawner>& type);

  void StageSpawnerStart();

  /// Takes "StageComplete" back, and spawns.
  void SpawnCurrentStage(bool ascendChanged);
  /// Places the food of the current stage once it has loaded and a food is there, in place of any spawn that is still
  /// waiting. After a biome change it also restarts the nest. A scene that does not load is logged, and nothing is
  /// placed.
  void SpawnStage(bool ascendChanged);
  /// Sets "StageInstantiate" when the game flow is in "WaitForStage" and the nest has its food. The flow calls it on
  /// entering that state, because the food may have come first.
  void AnnounceStage();

  void PreloadCurrentStage();
  void PreloadNextStage();
  void LoadStageSceneAsync(const std::string& sceneName);
  bool NextStageIsLoading() const { return _stageSceneLoad && !_stageSceneLoad->promise.IsSettled(); }
  /// Unloads every stage scene but the newest.
  void RemovePreviousStageScene();

  void DestroyCurrentStage();
  void OnChangeAscend();

  engine::Ref<engine::SceneObject> LastLoadedFood() const { return _lastLoadedFood; }
  /// Also moves it out of sight until it is placed.
  void SetLastLoadedFood(engine::SceneObject& food);

private:
  struct Load {
    std::string sceneName;
    engine::Promise<engine::Ref<engine::Scene>> promise;
  };

  struct Container {
    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::Animator> animator;
    /// Where it stands when its animator is not moving it.
    engine::Vec3 home{};
  };

  void OnCreate() override;
  engine::Routine WaitNextStageThenSpawn(Load load);
  void Serve(engine::SceneObject& food, bool quickly);

  engine::Ref<Ascend::AscendManager> _ascendManager;
  engine::Ref<AntNest> _antNest;
  engine::Ref<engine::SceneObject> _objectContainer1;
  engine::Ref<engine::SceneObject> _objectContainer2;
  engine::Ref<engine::Animator> _objectContainer1Animator;
  engine::Ref<engine::Animator> _objectContainer2Animator;

  /// The next food goes into the first; then they swap.
  Container _next;
  Container _previous;
  std::optional<Load> _stageSceneLoad;
  std::vector<std::string> _loadedSceneList;
  engine::Ref<engine::SceneObject> _lastLoadedFood;
  engine::RoutineId _spawning{};
  /// Kept until a food is placed, also when a later spawn replaces the one that a biome change began.
  bool _ascendChanged = false;
};

/// Lets an animation of the stage change bring in the next food.
class AnimEventSpawnStage final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AnimEventSpawnStage>& type);

  void SpawnStage() { StageSpawner::Instance()->SpawnCurrentStage(false); }
};

}  // namespace Pellmoor
