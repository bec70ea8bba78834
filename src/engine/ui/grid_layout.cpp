/*
 * Computes a grid from the number of active children and writes anchors, size and position into
 * each child's rectangle. A changed setting or a layout change of the grid's own rectangle asks
 * for a call in the late phase, where Rebuild runs once and then cancels the request. Several
 * changes in one frame therefore cost one pass.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/assets/type_builder.h"

namespace engine {

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
  type.Property("cellSize", &GridLayout::CellSize, &GridLayout::SetCellSize)
      .Property("spacing", &GridLayout::Spacing, &GridLayout::SetSpacing)
      .Property("constraint", &GridLayout::Constraint, &GridLayout::SetConstraint)
      .Property("constraintCount", &GridLayout::ConstraintCount, &GridLayout::SetConstraintCount)
      .Field("align", &GridLayout::_align);
}

void GridLayout::OnCreate() {
  Widget::OnCreate();
  // The rectangle raises this event for an added or removed child as well as for a new size.
  GetRectTransform().onLayoutChanged.Add(this, [this] { SetCalledIn(Phase::LateFrame, true); });
  Rebuild();
}

void GridLayout::Rebuild() {
  std::vector<RectTransform*> cells;
  for (const auto& child : GetRectTransform().ChildRects()) {
    if (child && child->Owner().IsActive() && !child->Owner().IsDoomed()) cells.push_back(child.Get());
  }
  const int count = static_cast<int>(cells.size());
  // At least one column, so that a grid without children does not divide by zero below.
  const int columns = std::max(std::min(ColumnsFor(count), count), 1);
  // Rounded up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const Vec2 pitch = _cellSize + _spacing;
  const Vec2 extent = Vec2(columns, rows) * pitch - _spacing;

  const Vec2 anchor = _align.share;
  for (int index = 0; index < count; ++index) {
    RectTransform& cell = *cells[index];
    // Heights grow upwards, so the first row gets the highest place: with 3 rows, index 0 lies in
    // row 2.
    const Vec2 corner = Vec2(index % columns, rows - 1 - index / columns) * pitch - extent * anchor;
    cell.SetAnchorMin(anchor);
    cell.SetAnchorMax(anchor);
    cell.SetSizeDelta(_cellSize);
    cell.SetAnchoredPosition(corner + _cellSize * cell.Pivot());
  }
  // Comes last, and so also drops a request made while the cells were being placed.
  SetCalledIn(Phase::LateFrame, false);
}

int GridLayout::ColumnsFor(int cells) const {
  if (_constraint == GridConstraint::FixedColumnCount) return _constraintCount;
  if (_constraint == GridConstraint::FixedRowCount) return (cells + _constraintCount - 1) / _constraintCount;
  // Cells that fill the width exactly must not lose a column to rounding.
  constexpr float Slack = 0.001f;
  const float pitch = _cellSize.x + _spacing.x;
  // One spacing is added because the last column has none after it: width 320, cells of 100 and
  // spacing 10 give 330 / 110 = 3. A pitch of 0 or less puts the cells in one row.
  return pitch > 0 ? static_cast<int>((GetRectTransform().Size().x + _spacing.x) / pitch + Slack) : cells;
}

}  // namespace engine
