/*
 * Registers the guide's two components under their type names, the mask together with
 * engine::Graphic as its base.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "game/guide/guide_mask.h"
#include "game/guide/pointing_hand.h"

namespace Pellmoor {

void RegisterGuideTypes(engine::TypeRegistry& types) {
  types.Add<Guider::GuideMask, engine::Graphic>("Guider.GuideMask");
  types.Add<Guider::PointingHand>("Guider.PointingHand");
}

}  // namespace Pellmoor
