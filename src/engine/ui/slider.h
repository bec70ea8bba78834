#pragma once

#include "engine/ui/widget.h"

namespace engine {

class Image;

/// Shows a number from 0 to a maximum by filling an image. The player cannot move it.
class Slider final : public Widget {
public:
  static void Describe(TypeBuilder<Slider>& type);

  float Value() const { return _value; }
  /// Clamped to the range.
  void SetValue(float value);
  void SetMaxValue(float value);

private:
  void OnEnable() override { SetValue(_value); }

  float _value = 0;
  float _maxValue = 1;
  Ref<Image> _fill;
};

}  // namespace engine
