#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/ui/alignment.h"
#include "engine/ui/widget.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
constexpr std::array<std::string_view, 3> EnumNames(GridConstraint) { return {"flexible", "columns", "rows"}; }

/// Sets the active children of its object out in equal cells, row by row from the top left.
/// It does so in the late phase of a frame in which something changed.
class GridLayout final : public Widget {
public:
  static void Describe(TypeBuilder<GridLayout>& type);

  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { Change(_cellSize, size); }
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }

  /// A flexible grid has as many columns as fit its width.
  GridConstraint Constraint() const { return _constraint; }
  void SetConstraint(GridConstraint constraint) { Change(_constraint, constraint); }
  int ConstraintCount() const { return _constraintCount; }
  /// At least 1.
  void SetConstraintCount(int count) { Change(_constraintCount, glm::max(count, 1)); }

  /// Places the children now.
  void Rebuild();

protected:
  void OnCreate() override;
  void OnLateFrame() override { Rebuild(); }

private:
  template <class T>
  void Change(T& value, T wanted) {
    if (std::exchange(value, wanted) != wanted) SetCalledIn(Phase::LateFrame, true);
  }

  int ColumnsFor(int cells) const;

  Vec2 _cellSize{100};
  Vec2 _spacing{0};
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
  Alignment _align;
};

}  // namespace engine
