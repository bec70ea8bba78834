/*
 * Keeps a number between 0 and its maximum and passes its share to the image's fill: 3 of 4 fills
 * 0.75.
 */
#include "engine/ui/slider.h"

#include "engine/assets/type_builder.h"
#include "engine/ui/image.h"

namespace engine {

void Slider::Describe(TypeBuilder<Slider>& type) { type.Field("fill", &Slider::_fill); }

void Slider::SetValue(float value) {
  _value = glm::clamp(value, 0.0f, _maxValue);
  if (_fill) _fill->SetFillAmount(_maxValue > 0 ? _value / _maxValue : 0);
}

void Slider::SetMaxValue(float value) {
  // The stored value is clamped again, so lowering the maximum from 10 to 5 turns an 8 into a 5.
  _maxValue = value;
  SetValue(_value);
}

}  // namespace engine
