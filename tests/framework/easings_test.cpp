/*
 * Checks the easing curves through Interpolate, first by the symmetry that the members of a family
 * share and then by one value that tells the families apart.
 */
#include "framework/time/easings.h"

#include <gtest/gtest.h>

namespace Tovrin::Services::GameTools::Easings {
namespace {

TEST(Easings, EveryFamilyRunsFromZeroToOneAndMirrorsItself) {
  for (int first = 1; first < static_cast<int>(EasingFunctions::BounceEaseInOut); first += 3) {
    SCOPED_TRACE(first);
    const auto curve = [&](int offset, float p) { return Interpolate(p, EasingFunctions(first + offset)); };
    EXPECT_NEAR(curve(0, 0), 0, 1e-5);
    EXPECT_NEAR(curve(0, 1), 1, 1e-5);
    for (const float p : {0.05f, 0.2f, 0.5f, 0.8f, 0.95f}) {
      // Easing out is easing in turned by half a circle, and the combined curve is both at half
      // size: its value at 0.1 is half the ease-in at 0.2.
      EXPECT_NEAR(curve(1, p), 1 - curve(0, 1 - p), 1e-5);
      EXPECT_NEAR(curve(2, p / 2), curve(0, p) / 2, 1e-5);
      EXPECT_NEAR(curve(2, 0.5f + p / 2), 0.5f + curve(1, p) / 2, 1e-5);
    }
  }
}

TEST(Easings, EachFamilyHasItsOwnShape) {
  // The first four are powers of a half: 0.5² = 0.25 down to 0.5⁵ = 0.03125.
  const float easeInAtHalf[] = {0.25, 0.125, 0.0625, 0.03125, 0.292893, 0.133975, 0.03125, -0.022097, -0.375, 0.28125};
  for (int family = 0; family < 10; ++family) {
    EXPECT_NEAR(Interpolate(0.5f, EasingFunctions(1 + 3 * family)), easeInAtHalf[family], 1e-5) << family;
  }
  for (const int linear : {0, 31, -1}) EXPECT_EQ(Interpolate(0.3f, EasingFunctions(linear)), 0.3f);
}

}  // namespace
}  // namespace Tovrin::Services::GameTools::Easings
