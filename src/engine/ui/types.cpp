/*
 * Enters the interface's component types in a registry, each under a fixed name. Types that build
 * on another one give it as the second template argument, which forms a tree below Widget with
 * branches for Graphic and Control.
 */
#include "engine/ui/types.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/tap_volume.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/wide_layout.h"
#include "engine/ui/world_anchor.h"

namespace engine {

// The names are written out, so renaming a C++ class does not change the name it is registered
// under.
void RegisterInterfaceTypes(TypeRegistry& types) {
  types.Add<RectTransform>("Engine.UI.RectTransform");
  types.Add<Widget>("Engine.UI.Widget");
  // Each type given as a second argument has its own entry further up. Keeping a new entry below
  // its base means it never refers to a type that is not yet registered.
  types.Add<Canvas, Widget>("Engine.UI.Canvas");
  types.Add<CanvasGroup, Widget>("Engine.UI.CanvasGroup");
  types.Add<GridLayout, Widget>("Engine.UI.GridLayout");
  types.Add<Slider, Widget>("Engine.UI.Slider");
  types.Add<WorldAnchor, Widget>("Engine.UI.WorldAnchor");

  types.Add<Graphic, Widget>("Engine.UI.Graphic");
  types.Add<Image, Graphic>("Engine.UI.Image");
  types.Add<RawImage, Graphic>("Engine.UI.RawImage");
  types.Add<Text, Graphic>("Engine.UI.Text");

  types.Add<Control, Widget>("Engine.UI.Control");
  types.Add<Button, Control>("Engine.UI.Button");
  types.Add<InputField, Control>("Engine.UI.InputField");

  types.Add<TextMesh>("Engine.UI.TextMesh");
  types.Add<TapVolume>("Engine.UI.TapVolume");
  types.Add<WideLayout>("Engine.UI.WideLayout");
  types.Add<EventSystem>("Engine.UI.EventSystem");
}

}  // namespace engine
