/*
 * Reads curves from content and computes their values between the keys. FromKeys passes each value
 * through ReadValue, which spreads it over four channels and keeps in _width how many were
 * written. Sample finds the two keys around a time and blends them through Eased, with the ease of
 * the later key.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>

#include "engine/assets/reader.h"

namespace engine {
namespace {

/// Draws back by a tenth of the way before it sets off.
float Anticipate(float progress) { return progress * progress * (2.7f * progress - 1.7f); }

/// A fall and two rebounds, each half as long as the flight before it.
float Rebound(float progress) {
  const float time = progress * 2.5f;
  if (time < 1) return time * time;
  // Each rebound is a parabola that starts and ends at 1 and dips by the square of its half width.
  // Progress 0.6 is time 1.5 and gives 0.75, the lowest point of the first rebound.
  const auto [peak, halfWidth] = time < 2 ? std::pair(1.5f, 0.5f) : std::pair(2.25f, 0.25f);
  return 1 - halfWidth * halfWidth + (time - peak) * (time - peak);
}

bool IsKeyList(const Data& data) { return data.IsList() && !data.Items().empty() && data.Items().front().IsList(); }

}  // namespace

float Eased(Ease ease, float progress) {
  switch (ease) {
    case Ease::Linear: return progress;
    case Ease::In: return progress * progress;
    case Ease::Out: return progress * (2 - progress);
    case Ease::InOut: return progress * progress * (3 - 2 * progress);
    case Ease::BackIn: return Anticipate(progress);
    case Ease::BackOut: return 1 - Anticipate(1 - progress);
    case Ease::Bounce: return Rebound(progress);
    case Ease::Step: return progress < 1 ? 0 : 1;
  }
  return progress;
}

void AnimationCurve::Read(const Data& data) {
  *this = data.IsText() ? AnimationCurve({{0, Vec4(0)}, {1, Vec4(1), data.As<Ease>()}}) : FromKeys(data, Ease::Linear);
  // Evaluate gives the first channel alone, so a wider key would lose the others.
  if (_width != 1) data.Fail("each key of this curve takes one number");
}

AnimationCurve AnimationCurve::FromKeys(const Data& data, Ease ease) {
  AnimationCurve curve(std::vector<Keyframe>{});
  // A list whose first item is not a list is one value, such as [1, 0, 0].
  if (!IsKeyList(data)) {
    curve._keys.push_back({0, curve.ReadValue(data)});
    return curve;
  }
  for (const Data& key : data.Items()) {
    const std::vector<Data> parts = key.Items();
    if (parts.size() != 2 && parts.size() != 3) key.Fail("a key is [seconds, value] or [seconds, value, ease]");
    const float time = parts[0].As<float>();
    if (time < (curve._keys.empty() ? 0 : curve._keys.back().time)) key.Fail("keys go in order of time, from 0");
    const Ease arrival = parts.size() == 3 ? parts[2].As<Ease>() : ease;
    // A bool has nothing between its two values, so it overrides a named ease: the former value
    // stays until the key's time.
    curve._keys.push_back({time, curve.ReadValue(parts[1]), parts[1].IsBool() ? Ease::Step : arrival});
  }
  return curve;
}

Vec4 AnimationCurve::ReadValue(const Data& data) {
  if (data.IsBool()) return Vec4(data.Bool() ? 1.0f : 0.0f);
  if (data.IsNumber()) return Vec4(data.As<float>());

  const int width = data.IsText() ? 4 : static_cast<int>(data.Items().size());
  if (width < 2 || width > 4) data.Fail("a value is a bool, a number, a colour or a list of 2 to 4 numbers");
  // Single numbers leave the width alone and may stand beside lists: 0 followed by [1, 2, 3] makes
  // a curve of width 3.
  if (_width != 1 && _width != width) data.Fail("the values of one curve have the same number of channels");
  _width = width;
  if (data.IsText()) return data.As<Color>().ToVec4();

  std::array<float, 4> channels{};
  ReadAxes(data, std::span(channels).first(width));
  return {channels[0], channels[1], channels[2], channels[3]};
}

Vec4 AnimationCurve::Sample(float time, Vec4 start) const {
  // The search passes the keys at or before the time. Of two keys at the same time the later one
  // therefore counts, which makes a jump, and the division below has a divisor above 0.
  const auto next = std::ranges::find_if(_keys, [time](const Keyframe& key) { return key.time > time; });
  if (next == _keys.end()) return _keys.back().value;

  const Keyframe from = next == _keys.begin() ? Keyframe{0, start} : *std::prev(next);
  if (time <= from.time) return from.value;
  // From 1.05 at 0.8 to 1 at 1, time 0.9 is half of the way and gives 1.025 with a linear ease.
  return from.value + (next->value - from.value) * Eased(next->ease, (time - from.time) / (next->time - from.time));
}

}  // namespace engine
