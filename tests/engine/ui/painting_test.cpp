/*
 * Draws interfaces with the real renderer and reads the pixels back. A test shows one object named
 * "It" in the middle or loads a larger interface, then looks at single pixels or counts a colour
 * within an area. Changes show in the next screenshot without a step, since taking one composes
 * the picture anew. Images and glyphs share an atlas, so the tests also check that batches stay
 * joined and that nothing is lost when the atlas runs full.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/texture.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "support/screen.h"

using namespace engine;

namespace {

constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255}, Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

// Counts how often its mesh is built and leaves the building itself to Graphic.
struct CountingGraphic : Graphic {
  void BuildMesh(GraphicMesh& mesh, float density) override {
    ++builds;
    Graphic::BuildMesh(mesh, density);
  }

  int builds = 0;
};

/// On a black screen of 540 by 960: a pixel is two units.
class Painting : public testing::Test {
protected:
  /// Shows one object, "It", in the middle.
  template <class T>
  T& Show(const std::string& size, const std::string& components) {
    LoadInterface(run,
                  R"([{"name": "It", "components": {"RectTransform": {"size": )" + size + "}, " + components + "}}]");
    return run.Object("It").Require<T>();
  }

  /// The pixel so far from the middle of the screen.
  static Pixel Seen(int x, int y) { return Graphics::Screenshot().At(270 + x, 480 + y); }

  // Counts exact matches, so pixels blended at an edge belong to no colour. Crop throws when the
  // area leaves the screen.
  static auto CountIn(Rect area, Pixel color) {
    return std::ranges::count(Graphics::Screenshot().Crop(area.x, area.y, area.width, area.height).Pixels(), color);
  }

  static std::shared_ptr<Sprite> SpriteOf(Picture picture) {
    return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(picture)));
  }

  // Pixels can be read back because the run draws with the real renderer.
  TestRun run{{}, WithRealRenderer()};
};

TEST_F(Painting, TextHasItsShapeItsMarkupAndItsOutline) {
  Text& text = Show<Text>("0", R"("Text": {"text": "一<color=red>口</color>", "size": 400, "outline": 12,
                                           "outlineColor": "#0000ff"})");
  // At two units a pixel, each character of size 400 fills a square of 200 pixels. The two
  // together reach from 70 to 470 around the middle, 270.
  const Rect first{70, 380, 200, 200}, second{270, 380, 200, 200};
  EXPECT_GT(CountIn(first, White), 1500);
  EXPECT_GT(CountIn(first, Blue), 1500);
  EXPECT_EQ(CountIn(first, Red), 0);
  EXPECT_GT(CountIn(second, Red), 5000);
  EXPECT_THAT(Seen(100, 0), IsAbout(Black)) << "the second character is a hollow square";
  EXPECT_THAT(Seen(-100, 60), IsAbout(Black)) << "the first is one level stroke";

  text.SetText("");
  // With the text gone every one of the 40,000 pixels is black again, outline included.
  EXPECT_EQ(CountIn(first, Black), 200 * 200);
}

TEST_F(Painting, TextStaysSharpInALargerWindowAndOnAScaledObject) {
  Show<Text>("0", R"("Text": {"text": "一", "size": 100})");
  // Counts the blended rows in a column one pixel wide through the middle. A level stroke has two
  // edges, and a sharp one blends at most one row at each. The check for white keeps a blank
  // screen from passing as sharp.
  const auto softRows = [] {
    const Picture screen = Graphics::Screenshot();
    const Picture column = screen.Crop(screen.Width() / 2, 0, 1, screen.Height());
    EXPECT_GT(std::ranges::count(column.Pixels(), White), 1);
    return std::ranges::count_if(column.Pixels(), [](Pixel pixel) { return pixel != White && pixel != Black; });
  };
  EXPECT_LE(softRows(), 2);
  run.Object("It").SetLocalScale(Vec3(4));
  EXPECT_LE(softRows(), 2);
  run.Object("It").SetLocalScale(Vec3(1));
  // An odd size, at which the scale is no whole number and edges fall between pixels.
  run.device->screenSize = {1001, 1779};
  EXPECT_LE(softRows(), 2);
}

TEST_F(Painting, TextInTheSceneReadsFromLeftToRight) {
  run.LoadScene(R"([{"components": {"Camera": {"backgroundColor": "#000000"}}},
    {"position": [0, 0, 20], "components": {"TextMesh": {"text": "口<color=red>口</color>", "size": 3}}}])");
  // The first character is white and the second red, so mirrored text would swap the two halves.
  EXPECT_GT(CountIn({0, 0, 270, 960}, White), 1000);
  EXPECT_GT(CountIn({270, 0, 270, 960}, Red), 1000);
}

TEST_F(Painting, FillsGrowTheWayTheyAreNamed) {
  // Clockwise from the top: one point in each eighth of the image.
  constexpr Size2 Points[] = {{15, 40}, {40, 15}, {40, -15}, {15, -40}, {-15, -40}, {-40, -15}, {-40, 15}, {-15, 40}};
  // Each mark stands for one of the points, in their order. The image reaches 50 pixels from its
  // middle, so "right" at 0.25 fills up to x -25 and covers just the two points at -40.
  // Counterclockwise, 0.625 covers five eighths backwards from the top. Amounts below 0 and above
  // 1 act as 0 and 1.
  const std::tuple<std::string, float, std::string> cases[] = {
      {"right", 0.25f, ".....##."},
      {"left", 0.5f, "####...."},
      {"up", 0.25f, "...##..."},
      {"down", 0.75f, "###..###"},
      {"clockwise", 0.125f, "#......."},
      {"clockwise", 0.75f, "######.."},
      {"counterClockwise", 0.625f, "...#####"},
      {"clockwise", -1, "........"},
      {"clockwise", 2, "########"},
  };
  for (const auto& [fill, amount, expected] : cases) {
    Show<Image>("200", R"("Image": {"fill": ")" + fill + R"("})").SetFillAmount(amount);
    const Picture screen = Graphics::Screenshot();
    std::string seen;
    for (const Size2 point : Points) seen += screen.At(270 + point.x, 480 + point.y) == White ? '#' : '.';
    EXPECT_EQ(seen, expected) << fill << " " << amount;
    // The old canvas has to go before the next case, or there would be two objects named "It".
    run.Object("Canvas").Destroy();
    run.Step();
  }
}

TEST_F(Painting, SlicedBordersKeepTheirWidth) {
  Picture framed(60, 60, Red);
  framed.Paste(20, 20, Picture(20, 20, Blue));
  // The image is 400 by 100 pixels. The frame's 20 red pixels count as units and cover 10 on the
  // screen, so red turns to blue 190 from the middle across and 40 down. Stretched as a whole, the
  // left and right sides would be 133 wide. The slice of 22 cuts inside the blue, so no red is
  // stretched.
  Show<Image>("[800, 200]", R"("Image": {"slice": 22})").SetSprite(SpriteOf(framed));
  EXPECT_THAT(Seen(192, 0), IsAbout(Red));
  EXPECT_THAT(Seen(187, 0), IsAbout(Blue));
  EXPECT_THAT(Seen(0, -42), IsAbout(Red));
  EXPECT_THAT(Seen(0, -37), IsAbout(Blue));
}

TEST_F(Painting, ShrunkSpritesAreAveragedWithoutTheColourOfClearPixels) {
  // Clear pixels that still carry red, with a white column in every four. The average is a quarter
  // of white, 255 / 4 or about 64 over black; any red let in from the clear pixels would raise the
  // first channel.
  Picture stripes(512, 256, {255, 0, 0, 0});
  for (int x = 0; x < 512; x += 4) stripes.Paste(x, 0, Picture(1, 256, White));
  Show<Image>("64", R"("Image": {"preserveAspect": true})").SetSprite(SpriteOf(stripes));
  EXPECT_THAT(Seen(-12, 5), IsAbout(Pixel{64, 64, 64, 255}));
  // Keeping its aspect of two to one, the image is 32 by 16 pixels, so 10 above the middle is
  // outside it.
  EXPECT_THAT(Seen(0, 10), IsAbout(Black));
}

TEST_F(Painting, OrderTintAndGroupsCombineInOneBatch) {
  LoadInterface(run, R"([
    {"components": {"Canvas": {"sortOrder": 1}, "CanvasGroup": {"alpha": 0.5}}, "children": [
      {"components": {"CanvasGroup": {"alpha": 0.5}, "Image": {"color": "#ff0000"}}}]},
    {"components": {"Image": {"color": "#0000ff"}, "Text": {"text": "等级", "align": "top"}}},
    {"components": {"RectTransform": {"anchor": "left", "size": 99}, "Image": {"sprite": "icons/coin"}}}])");
  // The red canvas lies on top by its sort order, though it comes first in the list. The nested
  // groups multiply to 0.25: 255 * 0.25 is 64 of red, and 191 of the blue stays.
  EXPECT_THAT(Seen(0, 0), IsAbout(Pixel{64, 0, 191, 255}));
  // Plain colours, glyphs and a sprite on two canvases still make one batch.
  EXPECT_EQ(Graphics::Compose().overlay.size(), 1);
}

TEST_F(Painting, RawImageShowsLaterChangesOfItsTexture) {
  const auto texture = std::make_shared<Texture>(Picture(4, 4, Red));
  Show<RawImage>("100", R"("RawImage": {})").SetTexture(texture);
  EXPECT_THAT(Seen(0, 0), IsAbout(Red));
  // The new pixels have another size too, and the image is not told of the change.
  texture->SetPixels(Picture(8, 8, Blue));
  EXPECT_THAT(Seen(0, 0), IsAbout(Blue));
}

TEST_F(Painting, AFullAtlasLosesNothing) {
  Image& image = Show<Image>("1000", R"("Image": {}, "Text": {"text": "口", "size": 200, "color": "#0000ff"})");
  // The ink of the glyph before the atlas fills. No shade used below has any blue, so the later
  // count finds the glyph alone.
  const auto inked = CountIn({0, 0, 540, 960}, Blue);
  const int firstEdition = State<Atlas>().Edition();
  for (std::uint8_t shade = 0; shade < 6; ++shade) {
    const Pixel color{static_cast<std::uint8_t>(40 * shade), 255, 0, 255};
    image.SetSprite(SpriteOf(Picture(500, 500, color)));
    EXPECT_THAT(Seen(200, 200), IsAbout(color));
  }
  // Without a new edition the atlas was never full and the test would prove nothing.
  ASSERT_GT(State<Atlas>().Edition(), firstEdition);
  EXPECT_EQ(CountIn({0, 0, 540, 960}, Blue), inked);
}

TEST_F(Painting, ButtonSquashesAndSpringsBackWhileTheGameStandsStill) {
  Show<Image>("400", R"("Image": {}, "Button": {})");
  // Game time stands still, so the button has to move by a clock that the scale does not touch.
  Time::SetScale(0);
  Input::Push(PointerEvent{PointerEvent::Kind::Press, {270, 480}});
  run.Step();
  // The image reaches 100 pixels from its middle at rest; pressed, it ends somewhere between 90
  // and 95.
  EXPECT_THAT(Seen(95, 0), IsAbout(Black));
  EXPECT_THAT(Seen(-90, 0), IsAbout(White));

  Input::Push(PointerEvent{PointerEvent::Kind::Release, {270, 480}});
  run.Wait(0.5);
  EXPECT_THAT(Seen(99, 0), IsAbout(White));
  EXPECT_THAT(Seen(100, 0), IsAbout(Black));
}

// Follows one graphic through changes that need a new mesh and changes that do not. Composing is
// what builds, and an invisible group is passed over.
TEST_F(Painting, MeshesAreBuiltOnlyWhenSeenAfterAChange) {
  CanvasGroup& group = Show<CanvasGroup>("100", R"("CanvasGroup": {"alpha": 0})");
  auto& graphic = group.Owner().Add<CountingGraphic>();
  Graphics::Compose();
  group.SetAlpha(1);
  run.Step();
  EXPECT_EQ(graphic.builds, 0);

  Graphics::Compose();
  // Alpha, place, scale and a colour set to what it was leave the mesh as it is. The one build
  // counted comes from the group's becoming visible.
  group.SetAlpha(0.5f);
  group.Owner().SetLocalPosition({10, 0, 0});
  group.Owner().SetLocalScale(Vec3(1.1f));
  graphic.SetColor(graphic.GetColor());
  Graphics::Compose();
  EXPECT_EQ(graphic.builds, 1);

  graphic.GetRectTransform().SetSize({50, 50});
  Graphics::Compose();
  EXPECT_EQ(graphic.builds, 2);
}

}  // namespace
