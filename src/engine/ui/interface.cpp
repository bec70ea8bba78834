/*
 * Ties the canvases to the run: screen changes are followed in the poll stage, taps are delivered
 * in the input stage, and the list of visible widgets is painted on composing. Shown builds that
 * list by walking down from each live root canvas, passing inherited values from parent to child,
 * and sorts it by sort order. The list is one reused buffer.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/device.h"
#include "engine/platform/screen_shape.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// A scale of 0 in x or y flattens the object and what is below it to nothing; z plays no part.
bool CanBeSeen(const SceneObject& object) {
  const Vec3 scale = object.LocalScale();
  return object.IsActiveInScene() && !object.IsDoomed() && scale.x != 0 && scale.y != 0;
}

}  // namespace

Interface::Interface() {
  Runtime::Current().On(FrameStage::Poll).Add([this] { FollowScreen(); });
  Runtime::Current().On(FrameStage::Input).Add([this] { _taps.Deliver(); });
  Graphics::OnCompose().Add([this](Frame& frame) { _painter.Paint(Shown(), frame); });
}

Vec2 Interface::ScreenSize() { return glm::max(Platform().device->ScreenSize(), 1); }

void Interface::Add(Canvas& canvas) {
  // Canvases that are gone are dropped here; the loops elsewhere just skip them.
  std::erase_if(_canvases, [](const Ref<Canvas>& known) { return !known; });
  _canvases.emplace_back(&canvas);
}

void Interface::FollowScreen() {
  const Vec2 screen = ScreenSize();
  // Must be read before the exchange replaces the old size.
  const bool wasWide = IsWideScreen(_screen);
  if (std::exchange(_screen, screen) == screen) return;
  // Walks a copy, so that a canvas added meanwhile cannot invalidate the loop.
  for (const auto& canvas : std::vector(_canvases)) {
    if (canvas) canvas->FitScreen();
  }
  if (IsWideScreen(screen) != wasWide) onShapeChanged();
}

std::span<const ShownWidget> Interface::Shown() {
  _shown.clear();
  for (const auto& canvas : _canvases) {
    // A nested canvas is reached through its root, and would otherwise be listed twice.
    if (!canvas || !canvas->IsLive() || !canvas->IsRoot()) continue;
    // The screen may have changed since the frame began, and an object above the canvas may have moved.
    canvas->FitScreen();
    Collect(canvas->GetRectTransform(), {});
  }
  const auto order = [](const ShownWidget& shown) { return shown.inherited.sortOrder; };
  // Stable, so equal orders keep the order of the walk: orders 0, 5, 0 become the first 0, the
  // second 0, then 5.
  if (!std::ranges::is_sorted(_shown, {}, order)) std::ranges::stable_sort(_shown, {}, order);
  return _shown;
}

void Interface::Collect(const RectTransform& rect, Inherited inherited) {
  if (!CanBeSeen(rect.Owner())) return;
  // A pass of its own, so that each widget of the object is listed with what its siblings hand
  // down, whatever their order. `inherited` is a copy, which keeps these values from the object's
  // siblings.
  for (const auto& widget : rect.Widgets()) {
    if (widget && widget->IsLive()) widget->HandDown(inherited);
    // Leaves out the whole subtree, including children with an alpha of their own.
    if (inherited.alpha <= 0) return;
  }
  for (const auto& widget : rect.Widgets()) {
    if (widget && widget->IsLive()) _shown.push_back({widget.Get(), inherited});
  }
  for (const auto& child : rect.ChildRects()) {
    if (child) Collect(*child, inherited);
  }
}

}  // namespace engine
