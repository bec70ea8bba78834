/*
 * Registers the analytics components with the engine under names written out as strings, so
 * renaming a class in C++ leaves the name it is registered under unchanged.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "game/analytics/analytics_controller.h"
#include "game/analytics/stage_time_analytic_controller.h"
#include "game/analytics/upgrade_analytics_controller.h"

namespace Pellmoor {

void RegisterGameAnalyticsTypes(engine::TypeRegistry& types) {
  types.Add<AnalyticsController>("Pellmoor.AnalyticsController");
  types.Add<AnimEventUiAnalytics>("Pellmoor.AnimEventUiAnalytics");
  types.Add<StageTimeAnalyticController>("Pellmoor.StageTimeAnalyticController");
  types.Add<UpgradeAnalyticsController>("Pellmoor.UpgradeAnalyticsController");
}

}  // namespace Pellmoor
