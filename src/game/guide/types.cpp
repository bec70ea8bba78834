#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "game/guide/guide_mask.h"

namespace Pellmoor {

void RegisterGuideTypes(engine::TypeRegistry& types) {
  types.Add<Guider::GuideMask, engine::Graphic>("Guider.GuideMask");
}

}  // namespace Pellmoor
