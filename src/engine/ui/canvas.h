#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// The root of an interface that is drawn over the scene, or a layer within one.
///
/// A root canvas covers the screen. It is scaled so that the whole design area fits, and is then wider or taller than
/// that area where the screen's shape differs. A wide (landscape) screen has a design area of its own, on which
/// `WideLayout` arranges the interface afresh. A canvas below another only gives its part a sort order of its own.
/// Higher orders are drawn later and tapped first; equal ones follow the hierarchy.
class Canvas final : public Widget {
public:
  static constexpr Vec2 DesignSize{1080, 1920};
  static constexpr Vec2 WideDesignSize{1920, 1080};

  static void Describe(TypeBuilder<Canvas>& type);

  void SetSortOrder(int order) { _sortOrder = order; }

  /// The outermost canvas at or above this one.
  Canvas& RootCanvas();
  bool IsRoot() { return &RootCanvas() == this; }

  /// Pixels of the screen to a unit of the design.
  static float ScaleFactor();
  /// Whether the screen is wider than it is tall.
  static bool IsWide();

  /// Makes a root canvas cover the screen. The engine calls it when the screen's size has changed.
  void FitScreen();

  void HandDown(Inherited& inherited) override;

protected:
  void OnCreate() override;

private:
  int _sortOrder = 0;
};

}  // namespace engine
