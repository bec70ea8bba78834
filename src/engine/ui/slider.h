#pragma once

#include "engine/ui/control.h"

namespace engine {

class Image;

/// A number within a range, shown by a filled image and a handle that the player drags from left to right.
class Slider final : public Control {
public:
  static void Describe(TypeBuilder<Slider>& type);

  float Value() const { return _value; }
  /// Clamped to the range. Raises onValueChanged when that changes it.
  void SetValue(float value);

  float MinValue() const { return _minValue; }
  void SetMinValue(float value);
  float MaxValue() const { return _maxValue; }
  void SetMaxValue(float value);

  Event<float> onValueChanged;

  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;

protected:
  void OnCreate() override;

private:
  void Show() const;

  float _minValue = 0;
  float _maxValue = 1;
  float _value = 0;
  Ref<Image> _fill;
  Ref<RectTransform> _handle;
  bool _rangeIsKnown = false;
};

}  // namespace engine
