/*
 * Turns a linear progress into an eased one, either by a direct call to a curve or through
 * Interpolate, which uses the enumeration value as an index into a table of function pointers. The
 * curves are stateless and build on each other: many Out and InOut forms reuse the In form,
 * mirrored or squeezed into half the range. None of them clamps `p`.
 */
#include "framework/time/easings.h"

#include <cmath>
#include <iterator>

namespace Tovrin::Services::GameTools::Easings {
namespace {

// clang-format off
constexpr float (*Curves[])(float) = {
    Linear,
    QuadraticEaseIn, QuadraticEaseOut, QuadraticEaseInOut,
    CubicEaseIn, CubicEaseOut, CubicEaseInOut,
    QuarticEaseIn, QuarticEaseOut, QuarticEaseInOut,
    QuinticEaseIn, QuinticEaseOut, QuinticEaseInOut,
    SineEaseIn, SineEaseOut, SineEaseInOut,
    CircularEaseIn, CircularEaseOut, CircularEaseInOut,
    ExponentialEaseIn, ExponentialEaseOut, ExponentialEaseInOut,
    ElasticEaseIn, ElasticEaseOut, ElasticEaseInOut,
    BackEaseIn, BackEaseOut, BackEaseInOut,
    BounceEaseIn, BounceEaseOut, BounceEaseInOut,
};
// clang-format on
static_assert(std::size(Curves) == static_cast<size_t>(EasingFunctions::BounceEaseInOut) + 1);

}  // namespace

// A negative value becomes a huge index in the cast, so the one comparison catches both ends. The
// table must follow the order of the enumeration; the assertion above compares only the lengths,
// not the order.
float Interpolate(float p, EasingFunctions easingFunction) {
  const auto index = static_cast<size_t>(easingFunction);
  return index < std::size(Curves) ? Curves[index](p) : p;
}

float Linear(float p) { return p; }

float QuadraticEaseIn(float p) { return p * p; }
float QuadraticEaseOut(float p) { return -(p * (p - 2)); }
// The two halves must meet at 0.5: both give 0.5 there.
float QuadraticEaseInOut(float p) { return p < 0.5f ? 2 * p * p : -2 * p * p + 4 * p - 1; }

float CubicEaseIn(float p) { return p * p * p; }
float CubicEaseOut(float p) { return CubicEaseIn(p - 1) + 1; }
float CubicEaseInOut(float p) { return p < 0.5f ? 4 * CubicEaseIn(p) : 0.5f * CubicEaseIn(2 * p - 2) + 1; }

float QuarticEaseIn(float p) { return p * p * p * p; }
// The fourth power loses the sign of p - 1, so one factor is turned round: at 0.5, -0.125 * 0.5 +
// 1 = 0.9375.
float QuarticEaseOut(float p) { return CubicEaseIn(p - 1) * (1 - p) + 1; }
float QuarticEaseInOut(float p) { return p < 0.5f ? 8 * QuarticEaseIn(p) : -8 * QuarticEaseIn(p - 1) + 1; }

float QuinticEaseIn(float p) { return p * p * p * p * p; }
float QuinticEaseOut(float p) { return QuinticEaseIn(p - 1) + 1; }
float QuinticEaseInOut(float p) { return p < 0.5f ? 16 * QuinticEaseIn(p) : 0.5f * QuinticEaseIn(2 * p - 2) + 1; }

float SineEaseIn(float p) { return std::sin((p - 1) * HALFPI) + 1; }
float SineEaseOut(float p) { return std::sin(p * HALFPI); }
float SineEaseInOut(float p) { return 0.5f * (1 - std::cos(p * PI)); }

// Beyond 1 the root is taken of a negative number and the result is NaN.
float CircularEaseIn(float p) { return 1 - std::sqrt(1 - p * p); }
float CircularEaseOut(float p) { return std::sqrt((2 - p) * p); }
float CircularEaseInOut(float p) {
  return p < 0.5f ? 0.5f * CircularEaseIn(2 * p) : 0.5f * (std::sqrt(-(2 * p - 3) * (2 * p - 1)) + 1);
}

// The formula alone would give 2^-10, about 0.001, at 0, so the end is returned exactly.
float ExponentialEaseIn(float p) { return p == 0 ? p : std::exp2(10 * (p - 1)); }
float ExponentialEaseOut(float p) { return p == 1 ? p : 1 - std::exp2(-10 * p); }
float ExponentialEaseInOut(float p) {
  if (p == 0 || p == 1) return p;
  return p < 0.5f ? 0.5f * std::exp2(20 * p - 10) : -0.5f * std::exp2(-20 * p + 10) + 1;
}

// Swings below 0 on the way: at p = 11/13 it gives about -0.34.
float ElasticEaseIn(float p) { return std::sin(13 * HALFPI * p) * std::exp2(10 * (p - 1)); }
float ElasticEaseOut(float p) { return std::sin(-13 * HALFPI * (p + 1)) * std::exp2(-10 * p) + 1; }
float ElasticEaseInOut(float p) { return 0.5f * (p < 0.5f ? ElasticEaseIn(2 * p) : ElasticEaseOut(2 * p - 1) + 1); }

// Dips below 0 first: at 0.5 it is 0.125 - 0.5 = -0.375, so BackEaseOut reaches 1.375 there.
float BackEaseIn(float p) { return p * p * p - p * std::sin(p * PI); }
float BackEaseOut(float p) { return 1 - BackEaseIn(1 - p); }
float BackEaseInOut(float p) { return p < 0.5f ? 0.5f * BackEaseIn(2 * p) : 0.5f * (1 - BackEaseIn(2 - 2 * p)) + 0.5f; }

float BounceEaseIn(float p) { return 1 - BounceEaseOut(1 - p); }
// Four parabolas that meet at height 1, where the curve bounces. The second runs from 4/11 to 8/11
// and sinks to 0.7 at 6/11; the last sinks only to 0.973 at 0.95.
float BounceEaseOut(float p) {
  if (p < 4 / 11.0f) return 121 * p * p / 16;
  if (p < 8 / 11.0f) return 363 / 40.0f * p * p - 99 / 10.0f * p + 17 / 5.0f;
  if (p < 9 / 10.0f) return 4356 / 361.0f * p * p - 35442 / 1805.0f * p + 16061 / 1805.0f;
  return 54 / 5.0f * p * p - 513 / 25.0f * p + 268 / 25.0f;
}
float BounceEaseInOut(float p) {
  return p < 0.5f ? 0.5f * BounceEaseIn(2 * p) : 0.5f * BounceEaseOut(2 * p - 1) + 0.5f;
}

}  // namespace Tovrin::Services::GameTools::Easings
