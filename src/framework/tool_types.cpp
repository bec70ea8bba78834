/*
 * Fills the engine's type registry with the library's components, effects and assets, each under a
 * text name, in a single call that keeps no state here.
 */
#include "framework/tool_types.h"

#include "engine/assets/type_registry.h"
#include "framework/effects/effects.h"
#include "framework/scene/a_scene_controller.h"
#include "framework/screen/adapt_dpi_drag_threshold.h"
#include "framework/screen/adjust_grid_layout_cell_size.h"
#include "framework/screen/color_palette_scriptable.h"
#include "framework/screen/disabler.h"
#include "framework/screen/environment_checker.h"
#include "framework/screen/ui_rotator.h"
#include "framework/services/appstore_handler.h"

namespace Tovrin {

void RegisterToolTypes(engine::TypeRegistry& types) {
  // The name is written out apart from the C++ type, so renaming or moving a class leaves its
  // registered name unchanged.
  types.Add<Tools::Class::AdaptDpiDragThreshold>("Tovrin.Tools.Class.AdaptDpiDragThreshold");
  types.Add<Tools::UI::AdjustGridLayoutCellSize>("Tovrin.Tools.UI.AdjustGridLayoutCellSize");
  types.Add<Tools::UI::UIRotator>("Tovrin.Tools.UI.UIRotator");
  types.Add<Tools::UI::ColorPalette::ColorPaletteScriptable>("Tovrin.Tools.UI.ColorPalette.ColorPaletteScriptable");
  types.Add<Tools::Engine::ASceneController>("Tovrin.Tools.Engine.ASceneController");
  types.Add<Tools::Engine::Disabler>("Tovrin.Tools.Engine.Disabler");
  types.Add<EnvironmentCheckerBehaviour>("EnvironmentCheckerBehaviour");

  // The second template argument names the base class. ShaderEffect itself comes first, then the
  // effects that derive from it.
  types.Add<ShaderEffect, engine::ImageEffect>("ShaderEffect");
  types.Add<Dissolve, ShaderEffect>("Dissolve");
  types.Add<Inverter, ShaderEffect>("Inverter");
  types.Add<FX::DirectionalBlur, ShaderEffect>("FX.DirectionalBlur");
  types.Add<Graphic::Deform, ShaderEffect>("Graphic.Deform");
  types.Add<Graphic::ShockWave, ShaderEffect>("Graphic.ShockWave");

  // Takes the class template itself rather than a type. The instance for AppstoreHandler follows
  // under its own name, and then serves as the base of AppstoreHandler.
  types.AddFamily<SceneSingleton>("SceneSingleton");
  types.Add<SceneSingleton<AppstoreHandler>>("SceneSingleton<AppstoreHandler>");
  types.Add<AppstoreHandler, SceneSingleton<AppstoreHandler>>("AppstoreHandler");
}

}  // namespace Tovrin
