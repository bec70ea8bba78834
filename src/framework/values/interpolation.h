#pragma once

/// Easing curves chosen by a type. `t` normally runs from 0 to 1, and is clamped only where that is said.
namespace Tovrin::Tools::Extensions::Interpolation {

enum class Type {
  Lin,
  Sin,
  Cos,
  Exp,
  Smooth,
  Smoother,
  Boing,
  Circle,
  Swing,
  SwingIn,
  SwingOut,
  BounceOut,
  CircleOut,
  Exp10Out,
  Swing4Out,
  SinOut,
  Swing8Out,
  Swing6Out,
};

/// A curve spread over some seconds.
struct InterpolationParam {
  float Duration = 0.1f;
  Interpolation::Type Type = Interpolation::Type::Exp;
};

/// A value outside the enumeration counts as Lin.
float Interpolate(Type type, float t);
/// `t` is in seconds. A curve without a duration is at its end at once.
float Interpolate(const InterpolationParam& param, float t);
/// Stays between `from` and `to`, whatever the curve does.
float Lerp(float t, float from, float to, const InterpolationParam& param);

float Lin(float t);
/// A quarter of a wave that slows down. SinOut is the same curve.
float Sin(float t);
float SinOut(float t);
/// A quarter of a wave that speeds up. Smooth is the same curve.
float Cos(float t);
float Smooth(float t);
/// The square of `t`.
float Exp(float t);
float Exp10Out(float t);
float Smoother(float t);
/// Springs about its end. It clamps `t`.
float Boing(float t);
float Circle(float t);
float CircleOut(float t);
float BounceOut(float t);

/// Draws back before it starts, and overshoots.
float Swing(float t);
/// Overshoots, and the more the higher the rate.
float SwingOut(float t, float rate);
float SwingOut(float t);
float Swing4Out(float t);
float Swing6Out(float t);
float Swing8Out(float t);
/// SwingOut upside down: it runs from 1 to 0.
float SwingIn(float t);

}  // namespace Tovrin::Tools::Extensions::Interpolation
