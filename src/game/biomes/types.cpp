/*
 * Registers the biome types with the engine's type registry, each under a fixed string name.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "game/biomes/ascend_complete_flow.h"
#include "game/biomes/ascend_graph_controller.h"
#include "game/biomes/ascend_manager.h"
#include "game/biomes/ascend_map.h"
#include "game/biomes/biome_button.h"
#include "game/biomes/biome_gauge.h"
#include "game/biomes/dimming_panels.h"
#include "game/biomes/fill_progressor.h"
#include "game/biomes/world_map_button.h"

namespace Pellmoor {

void RegisterBiomeTypes(engine::TypeRegistry& types) {
  // The name is given apart from the C++ type, so renaming a class leaves it unchanged. The
  // compiler does not check that the two belong together, so a new line needs care with both.
  types.Add<Ascend::BiomeProperty>("Pellmoor.Ascend.BiomeProperty");
  types.Add<Ascend::Ascend>("Pellmoor.Ascend.Ascend");
  types.Add<Ascend::AscendManager>("Pellmoor.Ascend.AscendManager");
  types.Add<Ascend::AscendGraphController>("Pellmoor.Ascend.AscendGraphController");

  types.Add<AscendMap>("Pellmoor.AscendMap");
  types.Add<Ascend::BiomeButton>("Pellmoor.Ascend.BiomeButton");
  types.Add<WorldMapButton>("Pellmoor.WorldMapButton");
  types.Add<AscendCompleteFlow>("Pellmoor.AscendCompleteFlow");

  // Its name goes without the namespace prefix that the others carry, although the class is in
  // Pellmoor too.
  types.Add<FillProgressor>("FillProgressor");
  types.Add<AscendProgress>("Pellmoor.AscendProgress");
  types.Add<NextWorldIconSetter>("Pellmoor.NextWorldIconSetter");
  types.Add<CanvasBlackAlphaPanelController>("Pellmoor.CanvasBlackAlphaPanelController");
  types.Add<CanvasBlackAlphaPanelInput>("Pellmoor.CanvasBlackAlphaPanelInput");
}

}  // namespace Pellmoor
