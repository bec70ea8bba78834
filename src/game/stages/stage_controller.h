#pragma once

#include "engine/scene/component.h"
#include "game/common/instance.h"

namespace Pellmoor {

namespace Ascend {
class AscendManager;
}
class StageSpawner;

/// The progress of the stage on screen: it has the next stage loaded shortly before the end, tells the game flow when
/// the stage is cleared, and advances the biome.
class StageController final : public engine::Component, public Registered<StageController> {
public:
  static void Describe(engine::TypeBuilder<StageController>& type);

  /// A second controller is ignored.
  void InstantiateSingleton() { RegisterFirst(this); }
  /// Has the current stage spawned a moment later.
  void Init();

  /// The saved value "StageId", which is only carried along: each biome keeps its own stage.
  int StageId() const { return _stageId; }
  void SetStageId(int stageId);
  std::int64_t StageNumber() const { return std::int64_t{_stageId} + 1; }

  /// From 0 to 100; 0 at each launch until it is first set.
  float StageProgression() const { return _stageProgression; }
  /// Saves it in the biome. 100 sets "StageComplete", but only once the world map is closed, and not at all when the
  /// player has moved to another biome by then.
  void SetStageProgression(float progression);

  /// Advances the biome on screen to its next stage.
  void UpStage();

  Ascend::AscendManager& AscendManager() const;

private:
  engine::Routine WaitForStageFinish();

  engine::Ref<Ascend::AscendManager> _ascendManager;
  engine::Ref<StageSpawner> _stageSpawner;
  int _stageId = 0;
  /// The stage on screen has asked for the next one's scene.
  bool _preloadNextStageRuned = false;
  float _stageProgression = 0;
};

}  // namespace Pellmoor
