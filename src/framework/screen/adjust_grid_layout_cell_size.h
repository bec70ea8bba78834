#pragma once

#include "engine/ui/grid_layout.h"

namespace Tovrin::Tools::UI {

/// Scales the cells of its object's GridLayout, keeping their proportions, so that the grid fits its rectangle.
/// A flexible grid is left alone, and so is one whose cells have no size or would be left with none.
class AdjustGridLayoutCellSize final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AdjustGridLayoutCellSize>& type);

  /// The cells are fitted in the late phase of this frame and of every later one.
  void UpdateCellSize() { SetCalledIn(engine::Phase::LateFrame, true); }

  /// Throws when the object has none.
  engine::GridLayout& gridlayout();

  /// When false, only the axis whose count is fixed has to fit.
  bool adjustBothAxis = true;

private:
  void OnEnable() override { UpdateCellSize(); }
  void OnLateFrame() override;

  /// The factor by which the cells would just fit; not finite when they have no length on the axes that count.
  float FittingScale();

  engine::Ref<engine::GridLayout> _gridlayout;
};

}  // namespace Tovrin::Tools::UI
