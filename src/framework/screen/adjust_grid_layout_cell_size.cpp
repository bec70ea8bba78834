#include "framework/screen/adjust_grid_layout_cell_size.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_builder.h"

namespace Tovrin::Tools::UI {

using namespace engine;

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
  if (grid.Constraint() == GridConstraint::Flexible) return;

  const float scale = FittingScale();
  // Cells that had once shrunk to nothing could never grow again.
  if (!std::isfinite(scale) || scale <= 0) return;
  // Cells that fit already must not be laid out again for a rounding error.
  constexpr float Tolerance = 1e-5f;
  if (std::abs(scale - 1) < Tolerance) return;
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

}  // namespace Tovrin::Tools::UI
