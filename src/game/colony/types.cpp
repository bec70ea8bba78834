/*
 * Enters the colony's component classes in the type registry under their names, and names Forager
 * as the base of Ant and SquadAnt.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "game/colony/ant.h"
#include "game/colony/ant_gait.h"
#include "game/colony/ant_nest.h"
#include "game/colony/hole_fx_controller.h"
#include "game/colony/squad_ant.h"

namespace Pellmoor {

void RegisterColonyTypes(engine::TypeRegistry& types) {
  types.Add<AntNest>("AntNest");
  types.Add<HoleFxController>("HoleFxController");
  types.Add<Forager>("Forager");
  types.Add<Ant, Forager>("Ant");
  types.Add<SquadAnt, Forager>("SquadAnt");
  types.Add<AntAnimatorEvent>("AntAnimatorEvent");
  types.Add<AntGait>("AntGait");
}

}  // namespace Pellmoor
