/*
 * Applies the current biome's look at the start and again at each OnSetAscendId, replacing hole
 * materials, background colour and scenery; the controller keeps hold of the scenery that it
 * instantiated and destroys it before the next.
 */
#include "game/biomes/ascend_graph_controller.h"

#include "engine/assets/type_builder.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/biomes/ascend_manager.h"

namespace Pellmoor::Ascend {

using namespace engine;

void AscendGraphController::Describe(TypeBuilder<AscendGraphController>& type) {
  type.Field("_ascendManager", &AscendGraphController::_ascendManager)
      .Field("_mainCamera", &AscendGraphController::_mainCamera)
      .Field("_holeMeshRenderer", &AscendGraphController::_holeMeshRenderer);
}

void AscendGraphController::AscendGraphControllerStart() {
  _ascendManager->OnSetAscendId.Add(this, &AscendGraphController::OnSetAscend);
  OnSetAscend();
}

void AscendGraphController::OnSetAscend() {
  if (_surroundings) _surroundings->Destroy();
  const BiomeProperty& look = *_ascendManager->CurrentAscend().Property;
  _holeMeshRenderer->SetMaterials(look.NestHoleMaterials);
  _mainCamera->SetBackgroundColor(look.BackgroundColor);
  // Set to null for a biome without scenery, so that the next change does not destroy the old
  // object again.
  _surroundings = look.Surroundings ? &look.Surroundings->Instantiate() : nullptr;
}

}  // namespace Pellmoor::Ascend
