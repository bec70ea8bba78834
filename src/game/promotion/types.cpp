/*
 * Makes the tile and its start-up switch known to the type registry under their class names.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "game/promotion/push_item.h"

namespace Pellmoor {

void RegisterPromotionTypes(engine::TypeRegistry& types) {
  types.Add<PushItem>("PushItem");
  types.Add<TestShowPush>("TestShowPush");
}

}  // namespace Pellmoor
