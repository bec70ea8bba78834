#include "framework/screen/behaviours.h"

#include <cmath>

#include "engine/assets/type_builder.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/host.h"
#include "engine/ui/event_system.h"

using namespace engine;

namespace Tovrin::Tools::Class {

void AdaptDpiDragThreshold::Describe(TypeBuilder<AdaptDpiDragThreshold>& type) {
  type.Field("referenceDpi", &AdaptDpiDragThreshold::referenceDpi)
      .Field("referencePixelDrag", &AdaptDpiDragThreshold::referencePixelDrag)
      .Operation("UpdatePixelDrag", &AdaptDpiDragThreshold::UpdatePixelDrag);
}

void AdaptDpiDragThreshold::OnCreate() { UpdatePixelDrag(Platform().device->ScreenDpi()); }

void AdaptDpiDragThreshold::UpdatePixelDrag(float dpi) {
  if (referenceDpi <= 0) throw std::invalid_argument("The reference density of a drag threshold must be positive");
  const float pixels = referencePixelDrag * dpi / static_cast<float>(referenceDpi);
  Require<EventSystem>().SetDragThreshold(static_cast<int>(std::lrint(pixels)));
}

}  // namespace Tovrin::Tools::Class

namespace Tovrin::Tools::UI {

void AdjustGridLayoutCellSize::Describe(TypeBuilder<AdjustGridLayoutCellSize>& type) {
  type.Field("adjustBothAxis", &AdjustGridLayoutCellSize::adjustBothAxis)
      .Operation("UpdateCellSize", &AdjustGridLayoutCellSize::UpdateCellSize);
}

GridLayout& AdjustGridLayoutCellSize::gridlayout() {
  if (!_gridlayout) _gridlayout = &Require<GridLayout>();
  return *_gridlayout;
}

void AdjustGridLayoutCellSize::OnLateFrame() {
  GridLayout& grid = gridlayout();
  if (grid.Constraint() == GridConstraint::Flexible || grid.CellSize().x <= 0 || grid.CellSize().y <= 0) return;

  // Cells that fit already must not be laid out again for a rounding error.
  constexpr float Tolerance = 1e-5f;
  const float scale = FittingScale();
  if (scale <= 0 || std::abs(scale - 1) < Tolerance) return;
  grid.SetCellSize(grid.CellSize() * scale);
  grid.Rebuild();
}

float AdjustGridLayoutCellSize::FittingScale() {
  const GridLayout& grid = gridlayout();
  const int fixedAxis = grid.Constraint() == GridConstraint::FixedColumnCount ? 0 : 1;
  const auto fixedCount = static_cast<float>(grid.ConstraintCount());

  Vec2 counts(std::max(std::ceil(static_cast<float>(Owner().Children().size()) / fixedCount), 1.0f));
  counts[fixedAxis] = fixedCount;
  const Vec2 scales = (grid.GetRectTransform().Size() - grid.Spacing() * (counts - 1.0f)) / (counts * grid.CellSize());
  return adjustBothAxis ? std::min(scales.x, scales.y) : scales[fixedAxis];
}

void UIRotator::Describe(TypeBuilder<UIRotator>& type) { type.Field("rotationSpeed", &UIRotator::rotationSpeed); }

// Angles that are read back from a rotation fold over at a pitch of 90 degrees, where a spin about X would stick.
void UIRotator::OnFrame() {
  if (Owner().Rotation() != _rotation) _angles = ToEuler(Owner().Rotation());
  _angles = glm::mod(_angles + rotationSpeed * Time::Delta(), 360.0f);
  Owner().SetRotation(FromEuler(_angles));
  _rotation = Owner().Rotation();
}

}  // namespace Tovrin::Tools::UI

namespace Tovrin::Tools::Engine {

void Disabler::Describe(TypeBuilder<Disabler>& type) {
  type.Field("showOnIOS", &Disabler::showOnIOS)
      .Field("showOnAndroid", &Disabler::showOnAndroid)
      .Field("showOnWebGL", &Disabler::showOnWebGL);
}

void Disabler::perform(bool show) {
  if (!show) Owner().Destroy();
}

}  // namespace Tovrin::Tools::Engine
