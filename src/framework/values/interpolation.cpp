/*
 * Evaluates easing curves picked by a Type through a table of function pointers, optionally over a
 * duration in seconds, and blends between two values with the result. Lerp calls the overload for
 * a parameter set, which turns seconds into a share and calls the one for a Type.
 */
#include "framework/values/interpolation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Tovrin::Tools::Extensions::Interpolation {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// In the order of Type.
constexpr std::array<float (*)(float), 18> Interpolations{
    Lin,     Sin,      Cos,       Exp,       Smooth,   Smoother,  Boing,  Circle,    Swing,
    SwingIn, SwingOut, BounceOut, CircleOut, Exp10Out, Swing4Out, SinOut, Swing8Out, Swing6Out};

constexpr std::array BouncesWidths{0.34f, 0.34f, 0.2f, 0.15f};
constexpr std::array BouncesHeights{1.0f, 0.26f, 0.11f, 0.03f};

/// The height of the unit circle at `x`.
float Arc(float x) { return std::sqrt(1 - x * x); }

}  // namespace

// The index is only right while the table and the enumeration share one order. Negative values
// turn into large indices and give `t` back.
float Interpolate(Type type, float t) {
  const auto index = static_cast<std::size_t>(type);
  return index < Interpolations.size() ? Interpolations[index](t) : t;
}

float Interpolate(const InterpolationParam& param, float t) {
  // The test avoids 0 / 0. With a duration of 0.1 and Exp, 0.05 seconds give 0.5 and then 0.25.
  return Interpolate(param.Type, param.Duration == 0 ? 1 : t / param.Duration);
}

float Lerp(float t, float from, float to, const InterpolationParam& param) {
  // The clamp cuts off the overshoot of curves such as Swing. With SwingIn, which falls from 1 to
  // 0, the result moves from `to` to `from`.
  return from + (to - from) * std::clamp(Interpolate(param, t), 0.0f, 1.0f);
}

float Lin(float t) { return t; }
float Sin(float t) { return std::sin(t * Pi / 2); }
float SinOut(float t) { return Sin(t); }
float Cos(float t) { return 1 - std::cos(t * Pi / 2); }
float Smooth(float t) { return Cos(t); }
float Exp(float t) { return t * t; }
// Subtracting 2^-10 and scaling by about 1 / (1 - 2^-10) brings the ends to 0 and 1.
float Exp10Out(float t) { return 1 - (std::exp2(-10 * t) - std::exp2(-10.0f)) * 1.0009775f; }
float Smoother(float t) { return t * t * t * (t * (6 * t - 15) + 10); }
float Circle(float t) { return t <= 0.5f ? (1 - Arc(2 * t)) / 2 : (Arc(2 * (t - 1)) + 1) / 2; }
float CircleOut(float t) { return Arc(t - 1); }

float Boing(float t) {
  // Above 1 the power below would have a negative base and give NaN.
  const float c = std::clamp(t, 0.0f, 1.0f);
  const auto frequency = static_cast<float>(0.2 + 2.5 * c * c * c);
  const auto gain = static_cast<float>(1 + 1.2 * (1.0 - c));
  return (std::sin(c * Pi * frequency) * std::pow(1 - c, 2.2f) + c) * gain;
}

float BounceOut(float t) {
  // The curve starts in the middle of the first arc.
  float along = t + BouncesWidths[0] / 2;
  // `along` is the distance into the current arc. At t = 0.34 it is 0.17 into the second, the
  // middle, so the result is 1 - 0.26 = 0.74. Past the last arc, from about 0.86, the curve rests
  // at 1.
  for (std::size_t arc = 0; arc < BouncesWidths.size(); along -= BouncesWidths[arc++]) {
    if (along > BouncesWidths[arc]) continue;
    const float x = along / BouncesWidths[arc];
    return 1 - 4 * BouncesHeights[arc] * x * (1 - x);
  }
  return 1;
}

float Swing(float t) {
  const float s = 2 * t;
  const float u = 2 * (t - 1);
  return t <= 0.5f ? s * s * (4 * s - 3) / 2 : u * u * (4 * u + 3) / 2 + 1;
}

float SwingOut(float t, float rate) {
  const float u = t - 1;
  // At 0.5 a rate of 2 gives 1.125 and a rate of 8 gives 1.875.
  return u * u * ((rate + 1) * u + rate) + 1;
}

float SwingOut(float t) { return SwingOut(t, 2); }
float Swing4Out(float t) { return SwingOut(t, 4); }
float Swing6Out(float t) { return SwingOut(t, 6); }
float Swing8Out(float t) { return SwingOut(t, 8); }
float SwingIn(float t) { return 1 - SwingOut(t); }

}  // namespace Tovrin::Tools::Extensions::Interpolation
