/*
 * Runs the screen effects with a real renderer and compares single pixels of the result. The
 * fixture puts one effect on a camera, and At sets its progress, steps a frame and draws the chart
 * through the material that the effect hands out. Since the chart's colours encode positions, a
 * changed colour tells how far a pixel was moved.
 */
#include "framework/effects/effects.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/renderer.h"
#include "framework/module.h"
#include "support/screen.h"

namespace Tovrin {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr int Side = 64;
constexpr Pixel Green{0, 255, 0, 255};

/// Red grows to the right and green upwards, so that a pixel tells where it came from. Blue is in upright stripes.
Picture Chart() {
  Picture chart(Side, Side);
  for (int y = 0; y < Side; ++y) {
    // Four steps of colour per pixel keep the values whole, from 0 to 252, so unchanged pictures
    // can be compared exactly.
    for (int x = 0; x < Side; ++x) chart.At(x, y) = ToPixel({x * 4 / 255.0f, y * 4 / 255.0f, x % 4 < 2 ? 0.0f : 1.0f});
  }
  return chart;
}

struct Effects : testing::Test {
  // The screen has the size of the chart, so one pixel of the chart falls on one pixel of the
  // target.
  Effects() { run.device->screenSize = {Side, Side}; }

  ShaderEffect& Add(const std::string& component) {
    run.LoadScene(R"([{"name": "Eye", "components": {"Camera": {"backgroundColor": "#ff0000"}, )" + component + "}}]");
    return run.Object("Eye").Require<ShaderEffect>();
  }

  /// The chart seen through the effect.
  Picture At(float progress) {
    ShaderEffect& effect = run.Object("Eye").Require<ShaderEffect>();
    // The progress must be set before the step, because the effect takes it up during the frame.
    effect.Progress = progress;
    run.Step();
    RenderTexture target(Side, Side);
    Platform().renderer->Blit(Texture(chart, {.mipmaps = false}), target, effect.OnRenderImage());
    return Platform().renderer->ReadBack(target);
  }

  TestRun run{{modules::Framework}, WithRealRenderer()};
  const Picture chart = Chart();
};

TEST_F(Effects, DissolveEatsThePictureWhereItsMaskIsDarkAndTheMaskFollowsTheCamera) {
  auto& dissolve = dynamic_cast<Dissolve&>(Add(
      R"("Dissolve": {"shader": "shaders/dissolve", "Gradient": 0.1, "DissolveColor": "#00ff00", "PerspectiveFactor": 0.5})"));
  dissolve.DissolveMask = std::make_shared<Texture>(chart);
  EXPECT_EQ(At(0), chart);
  // The two pixels differ only in red, 40 against 200, so the mask is dark at the first and light
  // at the second. At half progress only the dark one is eaten.
  EXPECT_EQ(At(0.5f).At(10, 30), Green);
  EXPECT_EQ(At(0.5f).At(50, 30), chart.At(50, 30));
  dissolve.Owner().SetPosition({2, 0, 0});
  EXPECT_EQ(At(0.5f).At(10, 30), chart.At(10, 30));
  EXPECT_EQ(At(1), Picture(Side, Side, Green));
}

TEST_F(Effects, TheInverterSpreadsFromItsCentreOverTheCamerasPicture) {
  Add(R"("Inverter": {"shader": "shaders/inverter", "Center": [1, 0]})");
  EXPECT_EQ(At(0), chart);
  // The chart has {240, 40, 0} here, near the lower right corner where the effect starts. The
  // pixel checked next lies far from it.
  EXPECT_EQ(At(0.5f).At(60, 10), (Pixel{15, 215, 255, 255}));
  EXPECT_EQ(At(0.5f).At(10, 60), chart.At(10, 60));
  // This call only brings the progress to 1. The screenshot then shows the camera's own red
  // background, inverted to cyan.
  At(1);
  EXPECT_EQ(Graphics::Screenshot(), Picture(Side, Side, {0, 255, 255, 255}));
}

TEST_F(Effects, DeformPushesThePictureAsItsMaskSays) {
  auto& deform = dynamic_cast<::Graphic::Deform&>(
      Add(R"("Deform": {"shader": "shaders/deform", "Force": 0.125, "Gradient": 0.5})"));
  deform.Mask = std::make_shared<Texture>(Picture(1, 1, {255, 0, 0, 255}));
  EXPECT_EQ(At(0), chart);
  // A force of 0.125 of 64 pixels is 8, and half the progress makes 4 on each axis: right and down
  // by 4 from (28, 36). At the picture's edge the push fades out.
  EXPECT_THAT(At(0.5f).At(32, 32), IsAbout(chart.At(28, 36)));
  EXPECT_THAT(At(1).At(32, 32), IsAbout(chart.At(24, 40)));
  EXPECT_THAT(At(1).At(0, 0), IsAbout(chart.At(0, 0)));
}

TEST_F(Effects, AShockWaveBendsARingAndLeavesNothingBehind) {
  Add(R"("ShockWave": {"shader": "shaders/shock_wave", "Origin": 0.5, "WaveWidth": 0.2, "Force": 0.25})");
  EXPECT_EQ(At(0), chart);
  const Picture halfway = At(0.5f);
  // Pixels on the ring show what lies 8 pixels nearer the centre. Those inside it, at (36, 32),
  // and outside it, in the corner, stay as they are.
  EXPECT_NEAR(halfway.At(54, 32).r, chart.At(46, 32).r, 2);
  EXPECT_NEAR(halfway.At(32, 9).g, chart.At(32, 17).g, 2);
  EXPECT_EQ(halfway.At(36, 32), chart.At(36, 32));
  EXPECT_EQ(halfway.At(63, 63), chart.At(63, 63));
  EXPECT_EQ(At(1), chart);
}

TEST_F(Effects, TheBlurStreaksTowardsItsCentreAndFollowsItsProgressSmoothly) {
  run.device->screenDpi = 16;
  auto& blur = dynamic_cast<FX::DirectionalBlur&>(
      Add(R"("DirectionalBlur": {"shader": "shaders/directional_blur", "ScreenSpaceCenter": 0.5, "blurStrength": 1})"));
  // Red falls by 4 per pixel towards the centre, so a loss of 31 means that the streak reads about
  // 8 pixels inwards on average.
  const auto pull = [&](float progress) { return chart.At(60, 32).r - At(progress).At(60, 32).r; };
  EXPECT_EQ(At(0), chart);
  EXPECT_NEAR(pull(0.5f), 15, 2);
  EXPECT_NEAR(pull(1), 31, 2);
  EXPECT_NEAR(At(1).At(60, 32).b, 128, 20);
  EXPECT_LT(At(1).At(32, 60).b, 50) << "stripes that point at the centre stay sharp";

  blur.smoothTime = 0.5f;
  // With the one in pull this makes 30 frames at progress 0. About 12.6 of the 31 must be left, so
  // the blur winds down and doesn't drop at once.
  for (int frame = 0; frame < 29; ++frame) At(0);
  EXPECT_NEAR(pull(0), 31 * 0.406, 2);
}

TEST_F(Effects, ABlurWhoseShaderCannotRunSwitchesItselfOff) {
  run.WriteAsset("shaders/faulty.frag", "nonsense");
  EXPECT_FALSE(Add(R"("DirectionalBlur": {"shader": "shaders/faulty"})").IsEnabled());
  // The renderer's error about the shader comes first, then the effect's own.
  EXPECT_THAT(run.TakeErrors(), ElementsAre(testing::HasSubstr("faulty"), "Shader not supported"));
}

}  // namespace
}  // namespace Tovrin
