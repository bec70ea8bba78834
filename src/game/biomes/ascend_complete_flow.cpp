/*
 * Listens for the gauge only once a biome is completed, so that ordinary fillings open nothing.
 * The chain runs from the manager's event through the gauge's AfterFilling to a short pause, then
 * opens the map and unlocks the payable biome there.
 */
#include "game/biomes/ascend_complete_flow.h"

#include "engine/assets/type_builder.h"
#include "game/biomes/ascend_manager.h"
#include "game/biomes/ascend_map.h"
#include "game/biomes/fill_progressor.h"
#include "game/biomes/world_map_button.h"

namespace Pellmoor {

using namespace engine;

namespace {

constexpr double PauseBeforeMap = 0.7;

}  // namespace

void AscendCompleteFlow::Describe(TypeBuilder<AscendCompleteFlow>& type) {
  type.Field("_ascendManager", &AscendCompleteFlow::_ascendManager)
      .Field("_worldMapButton", &AscendCompleteFlow::_worldMapButton)
      .Field("_ascendMap", &AscendCompleteFlow::_ascendMap)
      .Field("_ascendProgressBar", &AscendCompleteFlow::_ascendProgressBar);
}

void AscendCompleteFlow::AscendCompleteFlowStart() {
  _ascendManager->OnAscendComplete.Add(this, &AscendCompleteFlow::OnAscendComplete);
}

void AscendCompleteFlow::OnAscendComplete() {
  _ascendProgressBar->AfterFilling.Add(this, &AscendCompleteFlow::AfterFillingProgressBar);
}

void AscendCompleteFlow::AfterFillingProgressBar() {
  // Removed before the check, so that after the last biome too, later fillings do not come back
  // here.
  _ascendProgressBar->AfterFilling.RemoveOwnedBy(this);
  if (!_ascendManager->HaveNextAscend()) return;
  RunAfter(PauseBeforeMap, [this] {
    _worldMapButton->Open();
    _ascendMap->Unlock(_ascendManager->LastAscendPayableId());
  });
}

}  // namespace Pellmoor
