/*
 * Makes a button look smaller while it is held and swing back once released, leaving its transform
 * alone. Press and release only record state; HandDown works out the scale of the moment and folds
 * it into the inherited squash.
 */
#include "engine/ui/button.h"

#include <cmath>

#include "engine/assets/type_builder.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// The spring on which a released button swings back.
constexpr double SpringSeconds = 0.4;
constexpr double SpringDamping = 12;
constexpr double SpringRadiansPerSecond = 28;

}  // namespace

void Button::Describe(TypeBuilder<Button>& type) {
  type.Field("onClick", &Button::onClick).Field("squash", &Button::_squash);
}

void Button::HandDown(Inherited& inherited) {
  Control::HandDown(inherited);
  const float scale = DrawnScale();
  if (scale == 1) return;
  const RectTransform& rect = GetRectTransform();
  // Shrinking by s about a centre c takes p to p * s + c * (1 - s). The squash from above applies
  // to that offset too, so its scale must be read before the next line changes it.
  inherited.squashOffset += rect.ToScreen(rect.GetRect().Center()) * inherited.squashScale * (1 - scale);
  inherited.squashScale *= scale;
}

void Button::OnPress() { _held = true; }

void Button::OnRelease() {
  _held = false;
  _releasedAt = Time::Real();
}

float Button::DrawnScale() const {
  if (_held) return _squash;
  // A button that was never released counts as one whose spring has come to rest.
  const double seconds = _releasedAt ? Time::Real() - *_releasedAt : SpringSeconds;
  if (seconds >= SpringSeconds) return 1;
  // After 0.1 seconds the swing is about -0.28, so a squash of 0.92 gives about 1.02, a little
  // over full size.
  const double swing = std::exp(-SpringDamping * seconds) * std::cos(SpringRadiansPerSecond * seconds);
  return glm::mix(1.0f, _squash, static_cast<float>(swing));
}

}  // namespace engine
