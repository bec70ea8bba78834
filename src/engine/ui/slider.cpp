#include "engine/ui/slider.h"

#include "engine/assets/type_builder.h"
#include "engine/ui/image.h"

namespace engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Property("value", &Slider::Value, &Slider::SetValue)
      .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
      .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
      .Field("fill", &Slider::_fill)
      .Field("handle", &Slider::_handle)
      .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float value) {
  const float before = std::exchange(_value, value);
  // Data may give the value before the range.
  if (!_rangeIsKnown) return;
  _value = glm::clamp(value, _minValue, _maxValue);
  Show();
  if (_value != before) onValueChanged(_value);
}

void Slider::SetMinValue(float value) {
  _minValue = value;
  SetValue(_value);
}

void Slider::SetMaxValue(float value) {
  _maxValue = value;
  SetValue(_value);
}

void Slider::OnDrag(Vec2 point) {
  const Rect track = GetRectTransform().GetRect();
  const std::optional<Vec2> local = GetRectTransform().ToLocal(point);
  if (local && track.width > 0) SetValue(glm::mix(_minValue, _maxValue, (local->x - track.x) / track.width));
}

void Slider::OnCreate() {
  Control::OnCreate();
  _rangeIsKnown = true;
  SetValue(_value);
}

void Slider::Show() const {
  const float share = _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0;
  if (_fill) _fill->SetFillAmount(share);
  if (!_handle) return;
  _handle->SetAnchorMin({share, _handle->AnchorMin().y});
  _handle->SetAnchorMax({share, _handle->AnchorMax().y});
}

}  // namespace engine
