/*
 * Adds the startup folder's two components to the type registry under the names given as strings.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "game/startup/global_script_controller.h"
#include "game/startup/load_game.h"

namespace Pellmoor {

void RegisterStartupTypes(engine::TypeRegistry& types) {
  types.Add<LoadGame>("LoadGame");
  types.Add<GlobalScriptController>("GlobalScriptController");
}

}  // namespace Pellmoor
