/*
 * Pins down helpers that work on plain values: easing curves, counting up to a target, conversions
 * of numbers, bytes, rectangles and pictures, and colors derived from text. Most checks are pure
 * calls compared with numbers worked out by hand. Counting up needs a run, because its values
 * arrive through callbacks, one per frame.
 */
#include "engine/core/time.h"
#include "framework/module.h"
#include "framework/values/color_extensions.h"
#include "framework/values/interpolation.h"
#include "framework/values/value_extension.h"
#include "support/test_run.h"

namespace Tovrin::Tools::Extensions {
namespace {

using namespace engine;
using namespace ValueExtension;
using testing::ElementsAre;

TEST(Interpolation, EachTypeHasItsCurve) {
  using enum Interpolation::Type;
  // Each case holds type, time and expected value. Sin at 0.5 is the sine of 45 degrees, 0.7071,
  // and Cos is one minus the cosine, 0.2929. The Swing curves leave the range on purpose: Swing
  // gives -0.125 at 0.25 and, mirrored, 1.125 at 0.75. Boing at 2 shows that a time past the end
  // stays on the target. The last case is a number beyond the named types, which gives the linear
  // curve.
  const std::tuple<Interpolation::Type, float, float> cases[] = {{Lin, 0.3f, 0.3f},
                                                                 {Sin, 0.5f, 0.7071f},
                                                                 {SinOut, 0.5f, 0.7071f},
                                                                 {Cos, 0.5f, 0.2929f},
                                                                 {Smooth, 0.5f, 0.2929f},
                                                                 {Exp, 0.5f, 0.25f},
                                                                 {Smoother, 0.25f, 0.1035f},
                                                                 {Boing, 0.5f, 1.051f},
                                                                 {Boing, 2, 1},
                                                                 {Circle, 0.25f, 0.067f},
                                                                 {Circle, 0.75f, 0.933f},
                                                                 {CircleOut, 0.5f, 0.866f},
                                                                 {Swing, 0.25f, -0.125f},
                                                                 {Swing, 0.75f, 1.125f},
                                                                 {SwingOut, 0.9f, 1.017f},
                                                                 {SwingIn, 0.9f, -0.017f},
                                                                 {Swing4Out, 0.5f, 1.375f},
                                                                 {Swing6Out, 0.5f, 1.625f},
                                                                 {Swing8Out, 0.5f, 1.875f},
                                                                 {Exp10Out, 0.5f, 0.9697f},
                                                                 {BounceOut, 0.17f, 1},
                                                                 {BounceOut, 0.34f, 0.74f},
                                                                 {BounceOut, 0.61f, 0.89f},
                                                                 {BounceOut, 0.785f, 0.97f},
                                                                 {BounceOut, 0.9f, 1},
                                                                 {Interpolation::Type(18), 0.3f, 0.3f}};
  for (const auto& [type, t, expected] : cases) {
    // Names the type when a check fails, since the two checks of the ends don't print it.
    SCOPED_TRACE(static_cast<int>(type));
    EXPECT_NEAR(Interpolation::Interpolate(type, t), expected, 2e-4) << t;
    // SwingIn runs backwards, from 1 to 0, as one minus SwingOut: 1.017 at 0.9 becomes -0.017. The
    // other curves start at 0 and end at 1.
    EXPECT_NEAR(Interpolation::Interpolate(type, 0), type == SwingIn ? 1 : 0, 1e-6);
    EXPECT_NEAR(Interpolation::Interpolate(type, 1), type == SwingIn ? 0 : 1, 1e-6);
  }
  EXPECT_FLOAT_EQ(Interpolation::Interpolate(Interpolation::InterpolationParam(), 0.05f), 0.25f);
  // The curve stands at 1.017 here, which would be 20.17, yet the result is 20.
  EXPECT_EQ(Interpolation::Lerp(0.9f, 10, 20, {1, SwingOut}), 20);
  // A duration of zero is already over, so the target is returned and nothing is divided by zero.
  EXPECT_EQ(Interpolation::Lerp(0, 10, 20, {0, Lin}), 20);
}

TEST(CountUp, RunsInRealTimeAndEndsOnItsTarget) {
  TestRun run({modules::Framework});
  // Game time almost stands still, so values that arrive in time must follow the real clock.
  Time::SetScale(0.001f);
  std::vector<int> values, atOnce, overshooting;
  std::vector<Vec2> points;
  int finished = 0;
  IncrementTo(
      0, 10, 1, [&](int value) { values.push_back(value); }, [&] { ++finished; });
  // With no duration the target is the one value reported.
  IncrementTo(0, 7, 0, [&](int value) { atOnce.push_back(value); });
  // This easing runs past its target before settling, and a value above INT_MAX does not fit an
  // int, so it has to be held at the limit.
  IncrementTo(
      0, INT_MAX, 1, [&](int value) { overshooting.push_back(value); }, {}, Easing::BackEaseOut);
  IncrementTo(
      Vec2(0, 8), Vec2(4, 0), 1, [&](Vec2 point) { points.push_back(point); }, {}, Easing::QuadraticEaseIn);
  // Nothing is reported within the calls themselves, not even for the duration of zero.
  EXPECT_TRUE(values.empty());

  run.Wait(1.1);
  // One second at 60 frames gives 61 values, counting both ends.
  ASSERT_NEAR(values.size(), 61, 1);
  EXPECT_TRUE(std::ranges::is_sorted(values));
  // Values are cut down, not rounded: frame 59 stands at 9.83 and reports 9, so 10 appears when
  // the time is up.
  EXPECT_THAT((std::array{values[0], values[5], values[59], values.back(), finished}), ElementsAre(0, 0, 9, 10, 1));
  EXPECT_THAT(atOnce, ElementsAre(7));
  EXPECT_EQ(overshooting[40], INT_MAX);
  // Halfway through, the quadratic curve stands at 0.25, a quarter of the way from (0, 8) to (4,
  // 0).
  EXPECT_LT(glm::distance(points[30], Vec2(1, 6)), 1e-3f);
  EXPECT_EQ(points.back(), Vec2(4, 0));
}

TEST(Values, AreConvertedOrRefused) {
  // Despite the name the result is never below the value: 5 gives 8, though 4 is closer. Values
  // below 1 give 1.
  for (const auto& [value, power] : {std::pair{-3, 1}, {0, 1}, {5, 8}, {8, 8}, {1 << 30, 1 << 30}}) {
    EXPECT_EQ(GetClosestPowerOf2(value), power);
  }
  // The next power would be 2 to the 31st, which does not fit an int.
  EXPECT_THROW(GetClosestPowerOf2((1 << 30) + 1), std::out_of_range);
  EXPECT_THAT(ToByteArray("0A-ff"), ElementsAre(10, 255));
  // A trailing hyphen, an odd number of digits and a letter beyond F are each refused.
  for (const char* text : {"0A-", "100", "0G"}) EXPECT_THROW(ToByteArray(text), std::invalid_argument) << text;
  // Positive angles turn counterclockwise, with y pointing up.
  EXPECT_LT(glm::distance(Rotate({2, 1}, 90), Vec2(-1, 2)), 1e-5f);
  // The center (60, 40) stays in place while both sides are halved.
  EXPECT_EQ(Rescaled({10, 20, 100, 40}, 0.5f), (Rect{35, 30, 50, 20}));
  EXPECT_EQ(WithPadding({10, 20, 100, 40}, 5), (Rect{5, 15, 110, 50}));

  const Picture picture(4, 3, {1, 2, 3, 255});
  const auto sprite = ToSprite(picture.EncodePng(), 2, 2);
  EXPECT_EQ(sprite->GetTexture()->Pixels(), picture);
  // The sprite shows two by two pixels from the origin, while its texture keeps the whole picture.
  EXPECT_EQ(sprite->Area(), (Rect{0, 0, 2, 2}));
  // The picture is 4 wide, so an area of 5 would reach beyond it.
  EXPECT_THROW(ToSprite(picture.EncodePng(), 5, 2), std::out_of_range);
}

TEST(Colors, FollowFromTheTextAlone) {
  using namespace ColorExtensions;
  // The hash multiplies by 31 and adds the next UTF-16 unit, so "ab" gives 97 * 31 + 98 = 3105,
  // and the ant emoji counts as two units. The last text exceeds 32 bits and wraps to a negative
  // number, which the hue must cope with.
  const std::pair<const char*, int> hashes[] = {
      {"", 0}, {"a", 97}, {"ab", 3105}, {"蚁", 0x8681}, {"🐜", 0xD83D * 31 + 0xDC1C}, {"zzzzzz", -685785664}};
  for (const auto& [text, hash] : hashes) EXPECT_EQ(GetHashCode(text), hash) << text;

  // The hash of 0 gives hue 0, red. A value of 0.8 makes 204, and half the saturation leaves 102
  // for the others.
  EXPECT_EQ(ToPixel(GetUniqueColor("", 0.5f, 0.8f)), (Pixel{204, 102, 102, 255}));
  // A hue of 302.5 degrees, moved on by 50.
  EXPECT_EQ(ToPixel(GetUniqueColor("zzzzzz", 1, 1)), (Pixel{255, 0, 32, 255}));
}

}  // namespace
}  // namespace Tovrin::Tools::Extensions
