#pragma once

#include "engine/scene/component.h"

namespace Tovrin::Tools::UI {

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
