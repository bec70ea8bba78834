#pragma once

#include "engine/ui/grid_layout.h"

namespace Tovrin::Tools::Class {

/// Makes a drag begin after the same distance on every screen. Its object needs an EventSystem.
class AdaptDpiDragThreshold final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AdaptDpiDragThreshold>& type);

  /// Throws std::invalid_argument unless the reference density is positive.
  void UpdatePixelDrag(float dpi);

  int referenceDpi = 100;
  float referencePixelDrag = 8;

private:
  void OnCreate() override;
};

}  // namespace Tovrin::Tools::Class

namespace Tovrin::Tools::UI {

/// Scales the cells of its object's GridLayout, keeping their proportions, so that the grid fits its rectangle.
/// A flexible grid is left alone, and so is one whose cells have no area or would be left with none.
class AdjustGridLayoutCellSize final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AdjustGridLayoutCellSize>& type);

  /// The cells are fitted in the late phase of this frame and of every later one.
  void UpdateCellSize() { SetCalledIn(engine::Phase::LateFrame, true); }

  /// When false, only the axis whose count is fixed has to fit.
  bool adjustBothAxis = true;

private:
  void OnEnable() override { UpdateCellSize(); }
  void OnLateFrame() override;

  engine::GridLayout& gridlayout();
  float FittingScale();

  engine::Ref<engine::GridLayout> _gridlayout;
};

/// Spins its object, in game time.
class UIRotator final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<UIRotator>& type);

  /// Added to the object's angles in the world, in degrees a second.
  engine::Vec3 rotationSpeed{0, 0, 180};

private:
  void OnFrame() override;

  /// The angles that were set last, and the rotation that came of them.
  engine::Vec3 _angles{0};
  engine::Quat _rotation = engine::NoRotation;
};

}  // namespace Tovrin::Tools::UI

namespace Tovrin::Tools::Engine {

/// Destroys its object, as it is created, unless that is wanted on this platform. The desktop stands in for Android.
class Disabler final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<Disabler>& type);

  void perform(bool show);

  bool showOnIOS = false;
  bool showOnAndroid = false;
  bool showOnWebGL = false;

private:
  void OnCreate() override { perform(showOnAndroid); }
};

}  // namespace Tovrin::Tools::Engine
