/*
 * Offers the curves in two ways: as plain functions for code that knows which one it wants, and as
 * enumeration values that Interpolate resolves at run time, for callers that keep the choice as
 * data.
 */
#pragma once

/// Easing curves. Each maps a progress `p`, normally from 0 to 1, to an eased progress that starts at 0 and ends at 1.
namespace Tovrin::Services::GameTools::Easings {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float HALFPI = PI / 2;

// The values are indices into the table behind Interpolate, so they must stay contiguous from 0
// and in the table's order. A new curve goes into both at the same place, and BounceEaseInOut must
// stay last, since the check of the table's length relies on it.
enum class EasingFunctions {
  Linear,
  QuadraticEaseIn,
  QuadraticEaseOut,
  QuadraticEaseInOut,
  CubicEaseIn,
  CubicEaseOut,
  CubicEaseInOut,
  QuarticEaseIn,
  QuarticEaseOut,
  QuarticEaseInOut,
  QuinticEaseIn,
  QuinticEaseOut,
  QuinticEaseInOut,
  SineEaseIn,
  SineEaseOut,
  SineEaseInOut,
  CircularEaseIn,
  CircularEaseOut,
  CircularEaseInOut,
  ExponentialEaseIn,
  ExponentialEaseOut,
  ExponentialEaseInOut,
  ElasticEaseIn,
  ElasticEaseOut,
  ElasticEaseInOut,
  BackEaseIn,
  BackEaseOut,
  BackEaseInOut,
  BounceEaseIn,
  BounceEaseOut,
  BounceEaseInOut,
};

/// The named curve at `p`. A value outside the enumeration counts as Linear.
float Interpolate(float p, EasingFunctions easingFunction);

// Callable without the enumeration. The Back and Elastic curves leave the range from 0 to 1 on
// their way, so a caller that needs a bounded value has to clamp the result.
float Linear(float p);
float QuadraticEaseIn(float p);
float QuadraticEaseOut(float p);
float QuadraticEaseInOut(float p);
float CubicEaseIn(float p);
float CubicEaseOut(float p);
float CubicEaseInOut(float p);
float QuarticEaseIn(float p);
float QuarticEaseOut(float p);
float QuarticEaseInOut(float p);
float QuinticEaseIn(float p);
float QuinticEaseOut(float p);
float QuinticEaseInOut(float p);
float SineEaseIn(float p);
float SineEaseOut(float p);
float SineEaseInOut(float p);
float CircularEaseIn(float p);
float CircularEaseOut(float p);
float CircularEaseInOut(float p);
float ExponentialEaseIn(float p);
float ExponentialEaseOut(float p);
float ExponentialEaseInOut(float p);
float ElasticEaseIn(float p);
float ElasticEaseOut(float p);
float ElasticEaseInOut(float p);
float BackEaseIn(float p);
float BackEaseOut(float p);
float BackEaseInOut(float p);
float BounceEaseIn(float p);
float BounceEaseOut(float p);
float BounceEaseInOut(float p);

}  // namespace Tovrin::Services::GameTools::Easings
