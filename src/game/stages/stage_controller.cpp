/*
 * Carries a stage's progress from the first spawn to the step to the next stage.
 * SetStageProgression passes the value to the current biome and the save, and its thresholds
 * trigger the preload and the finish. UpStage then raises the biome's stage and resets the
 * progress for another round.
 */
#include "game/stages/stage_controller.h"

#include "ads/channel/tj_manager.h"
#include "data/save/data_save.h"
#include "engine/assets/type_builder.h"
#include "framework/time/sequence.h"
#include "game/analytics/analytics_controller.h"
#include "game/biomes/ascend_manager.h"
#include "game/biomes/ascend_map.h"
#include "game/stages/stage_spawner.h"
#include "gameflow/game_flow.h"

namespace Pellmoor {

using namespace engine;
using Tovrin::DataSave;
using Tovrin::GameFlow::GameFlow;

namespace {

constexpr float FirstSpawnDelay = 0.03f;
constexpr float PreloadAt = 97;
constexpr double MapPollSeconds = 0.2;

}  // namespace

void StageController::Describe(TypeBuilder<StageController>& type) {
  type.Field("_ascendManager", &StageController::_ascendManager)
      .Field("_stageSpawner", &StageController::_stageSpawner)
      .Operation("UpStage", &StageController::UpStage);
}

void StageController::Init() {
  SetStageId(DataSave::GetOrDefault("StageId", 0));
  const auto spawn = [this] { _stageSpawner->SpawnCurrentStage(false); };
  Tovrin::Sequence::Run(this, spawn, FirstSpawnDelay);
}

// Keeps what DataSave::Set returns, so Init also writes the value it has just read, or the default
// 0.
void StageController::SetStageId(int stageId) { _stageId = DataSave::Set("StageId", stageId); }

void StageController::SetStageProgression(float progression) {
  _stageProgression = progression;
  _ascendManager->CurrentAscend().SetStageProgression(progression);
  DataSave::Set("StageProgression", progression);

  // The flag is tested and set only from 97 on, so 97, 98 and 99 in a row cause one preload.
  if (progression >= PreloadAt && !std::exchange(_preloadNextStageRuned, true)) _stageSpawner->PreloadNextStage();
  if (progression >= 100) StartRoutine(WaitForStageFinish());
}

Routine StageController::WaitForStageFinish() {
  // Remembered before the wait, because the player can change biome on the map; the finish of the
  // old biome's stage must not complete the new one's.
  const int ascendId = _ascendManager->CurrentAscendId();
  while (AscendMap::CoversTheGame()) co_await RealSeconds(MapPollSeconds);
  if (_ascendManager->CurrentAscendId() == ascendId) GameFlow::Instance()->SetBool("StageComplete", true);
}

void StageController::UpStage() {
  Ascend::Ascend& ascend = _ascendManager->CurrentAscend();
  // Comes first, as the lines below read the new id. From 4 it goes to 5; the event then sends "5"
  // and analytics gets 6.
  ascend.SetStageId(ascend.StageId() + 1);
  Zeko::TjManager::Instance()->TJCustomEvent("stage" + std::to_string(ascend.Id + 1), std::to_string(ascend.StageId()));
  AnalyticsController::Instance()->CurrentStage = ascend.StageId() + 1;
  _ascendManager->UpdateAscendCompletionFill();
  SetStageProgression(0);
  // Without this no later stage would be preloaded.
  _preloadNextStageRuned = false;
}

Ascend::AscendManager& StageController::AscendManager() const { return *_ascendManager; }

}  // namespace Pellmoor
