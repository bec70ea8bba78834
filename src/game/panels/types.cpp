/*
 * Registers five components with the engine, each under a name equal to its class name. The string
 * is separate from the C++ name, so renaming a class leaves its registered name as it was.
 */
#include "game/types.h"
#include "engine/assets/type_registry.h"
#include "game/panels/exits_panel.h"
#include "game/panels/interstitial_button.h"
#include "game/panels/origin_ads_rect.h"
#include "game/panels/setting_panle.h"
#include "game/panels/sound_manager.h"

namespace Pellmoor {

void RegisterPanelTypes(engine::TypeRegistry& types) {
  types.Add<SoundManager>("SoundManager");
  types.Add<OriginAdsRect>("OriginAdsRect");
  types.Add<InterstitialButton>("InterstitialButton");
  types.Add<SettingPanle>("SettingPanle");
  types.Add<ExitsPanel>("ExitsPanel");
}

}  // namespace Pellmoor
