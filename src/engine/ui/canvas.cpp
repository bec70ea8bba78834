/*
 * Fits a root canvas to the screen and hands its sort order to what is drawn under it. OnCreate
 * registers the canvas with the interface and fits it at once.
 */
#include "engine/ui/canvas.h"

#include "engine/assets/type_builder.h"
#include "engine/core/state.h"
#include "engine/platform/screen_shape.h"
#include "engine/ui/interface.h"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) { type.Field("sortOrder", &Canvas::_sortOrder); }

Canvas& Canvas::RootCanvas() {
  Canvas* above = Owner().Parent() ? Owner().Parent()->FindAbove<Canvas>() : nullptr;
  return above ? above->RootCanvas() : *this;
}

float Canvas::ScaleFactor() {
  const Vec2 scales = Interface::ScreenSize() / (IsWide() ? WideDesignSize : DesignSize);
  // The smaller scale lets both sides fit: a screen of 1080 by 2400 gives 1 and 1.25, so 1 is used
  // and the canvas becomes 1080 by 2400 units.
  return glm::min(scales.x, scales.y);
}

bool Canvas::IsWide() { return IsWideScreen(Interface::ScreenSize()); }

void Canvas::FitScreen() {
  if (!IsRoot()) return;
  RectTransform& rect = GetRectTransform();
  const Vec2 screen = Interface::ScreenSize();
  rect.SetSize(screen / ScaleFactor());

  const Vec3 scaleAbove = Owner().Parent() ? Owner().Parent()->WorldScale() : Vec3(1);
  // Dividing by the scale above cancels it out. Where that scale is 0 on some axis it cannot be
  // cancelled, and the canvas is flattened instead of dividing by 0.
  const bool isFlat = scaleAbove.x * scaleAbove.y * scaleAbove.z == 0;
  Owner().SetLocalScale(isFlat ? Vec3(0) : ScaleFactor() / scaleAbove);
  Owner().SetRotation(NoRotation);
  // The position is that of the pivot, so this puts the bottom left corner at pixel (0, 0).
  Owner().SetPosition({screen * rect.Pivot(), 0});
}

void Canvas::HandDown(Inherited& inherited) { inherited.sortOrder = _sortOrder; }

void Canvas::OnCreate() {
  Widget::OnCreate();
  State<Interface>().Add(*this);
  FitScreen();
}

}  // namespace engine
