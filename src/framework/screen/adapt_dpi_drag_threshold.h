#pragma once

#include "engine/scene/component.h"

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
