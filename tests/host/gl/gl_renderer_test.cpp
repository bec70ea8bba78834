/*
 * Draws small scenes with the OpenGL renderer and compares pixels of the screenshot with colours
 * worked out by hand. The fixture puts the renderer into the host of a run and loads a camera and
 * a sun; Show adds meshes to that scene, and Seen turns a point in the world into a pixel. Parts
 * that glow fully keep their plain colour whatever the light, which allows exact comparison. Boxes
 * are drawn in a way of their own, so two tests draw them a second time as ordinary meshes and
 * compare the pictures.
 */
#include "host/gl/gl_renderer.h"

#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "support/screen.h"

using namespace engine;

namespace {

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

struct FixedEffect : ImageEffect {
  // Dereferences the material without a check, so it has to be filled in before the next frame is
  // drawn.
  const Material* OnRenderImage() override { return &*material; }

  std::optional<Material> material;
};

/// Looks straight down on a blue background, under a sun that shines towards +X at 45 degrees.
class Rendering : public testing::Test {
protected:
  // The screen is upright, 180 by 320 pixels, and the camera looks down from a height of 40, so +Y
  // points towards the viewer.
  Rendering() {
    run.device->screenSize = {180, 320};
    run.LoadScene(R"([{"name": "Eye", "position": [0, 40, 0], "rotation": [90, 0, 0], "components": {
      "Camera": {"backgroundColor": "#0000ff"},
      "Sun": {"direction": [1, -1, 0], "color": "#806000", "skyColor": "#404080", "bounceColor": "#404080",
              "shadowColor": "#000000"}}}])");
  }

  // Adds to what is already loaded, so several calls build up one scene. The parts are the inside
  // of a JSON list.
  SceneObject& Show(const std::string& parts, const std::string& shadow = "none") {
    return *run.LoadScene(R"([{"name": "It", "components": {"MeshRenderer": {"mesh": {"shadow": ")" + shadow +
                          R"(", "parts": [)" + parts + "]}}}}]")
                .Roots()[0];
  }

  /// A copy of the parent's mesh, which the caller may replace.
  static MeshRenderer& AddCopy(SceneObject& parent, Vec3 position, Vec3 turn, Vec3 scale, Color tint) {
    // Placed under the parent, so turning the parent turns the copies with it.
    SceneObject& object = SceneObject::Create("Copy", &parent);
    object.SetLocalPosition(position);
    object.SetLocalEulerAngles(turn);
    object.SetLocalScale(scale);
    auto& copy = object.Add<MeshRenderer>();
    copy.SetTint(tint);
    return copy;
  }

  /// Boxes of a tenth, under the object returned.
  SceneObject& ShowBox() { return Show(R"({"shape": "box", "size": 0.1})"); }

  /// The copies, drawn first as a mesh of the same triangles in a slot that keeps it from counting as a box, and then
  /// as the box.
  std::pair<Picture, Picture> AsTwinAndAsBox(std::span<MeshRenderer* const> copies, SceneObject& box) {
    // Made once and then shared. Its own object stays in the scene, but it is there in both
    // pictures and so makes no difference between them.
    if (!_twin) _twin = Show(R"({"shape": "box", "size": 0.1, "slot": 1})").Require<MeshRenderer>().GetMesh();
    for (MeshRenderer* copy : copies) copy->SetMesh(_twin);
    Picture twins = Graphics::Screenshot();
    for (MeshRenderer* copy : copies) copy->SetMesh(box.Require<MeshRenderer>().GetMesh());
    return {std::move(twins), Graphics::Screenshot()};
  }

  // The largest difference in one colour channel; alpha is left out.
  static int Apart(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }

  static Pixel Seen(Vec3 point) {
    // There is no check for a point that the camera cannot place, so the point has to lie in front
    // of it. Every call draws a new screenshot.
    const Size2 spot = *Camera::Main()->WorldToScreenPoint(point);
    return Graphics::Screenshot().At(spot.x, spot.y);
  }

  /// Covers the bottom left of the screen with the texture.
  void Overlay(const Texture& texture, float side) {
    _quad = {Vertex{{0, 0, 0}, {0, 0}, White}, Vertex{{side, 0, 0}, {1, 0}, White},
             Vertex{{side, side, 0}, {1, 1}, White}, Vertex{{0, side, 0}, {0, 1}, White}};
    // The handler refers to the texture and to _quad and copies neither. The texture has to
    // outlive the frames drawn after this, and a second call would move the first overlay too.
    Graphics::OnCompose().Add([&](Frame& frame) { frame.overlay.push_back({&texture, _quad, _corners}); });
  }

  // Declared before run, because the run's host is given this renderer while run is being
  // constructed.
  const std::shared_ptr<host::GlRenderer> renderer = std::make_shared<host::GlRenderer>();
  TestRun run{{}, {.adjustHost = [this](Host& host) { host.renderer = renderer; }}};

private:
  std::shared_ptr<Mesh> _twin;
  std::array<Vertex, 4> _quad;
  // Two triangles that share the diagonal from corner 0 to corner 2.
  std::array<std::uint32_t, 6> _corners{0, 1, 2, 0, 2, 3};
};

TEST_F(Rendering, TheNearerSurfaceWinsWhateverTheOrderAndBackFacesAreNotDrawn) {
  // One red box comes before the green floor and one after it, and both reach up to y = 6, above
  // the floor. The disc lies higher than all of them but faces down, so it would hide everything
  // if back faces were drawn.
  Show(R"({"shape": "box", "size": 2, "position": [3, 5, 0], "color": "#ff0000", "glow": 1})");
  Show(R"({"shape": "box", "size": [12, 1, 6], "color": "#00ff00", "glow": 1})");
  Show(R"({"shape": "box", "size": 2, "position": [-3, 5, 0], "color": "#ff0000", "glow": 1})");
  Show(R"({"shape": "disc", "radius": 30, "position": [0, 9, 0], "rotation": [180, 0, 0]})");
  EXPECT_EQ(Seen({3, 6, 0}), Red);
  EXPECT_EQ(Seen({-3, 6, 0}), Red);
  EXPECT_EQ(Seen({0, 0, 0}), Green);
  // The floor ends at z = 3, so the background shows here.
  EXPECT_EQ(Seen({0, 0, 8}), Blue);
}

TEST_F(Rendering, TheSunnySideIsWarmAndTheOtherCoolHoweverTheObjectIsTurned) {
  SceneObject& ball = Show(R"({"shape": "sphere", "radius": 5, "detail": 24})");
  for (const float turn : {0.0f, 140.0f}) {
    // The light must stay where it is while the ball turns, so the surface directions have to be
    // turned with the object.
    ball.SetLocalEulerAngles({turn, turn, 0});
    // Both points lie close to the surface of the ball. The sun shines towards +X and so lights
    // the side at -X, with a colour that has no blue; the far side gets the bluish sky.
    const Pixel sunny = Seen({-3.5f, 3.5f, 0}), shaded = Seen({4.3f, 2.5f, 0});
    EXPECT_GT(sunny.r, sunny.b + 40);
    EXPECT_GT(shaded.b, shaded.r + 40);
    EXPECT_GT(sunny.r, shaded.r + 100);
  }
}

TEST_F(Rendering, MaterialsColourTheirSlotAndTintsFade) {
  auto& pair = Show(R"({"shape": "box", "size": 3, "position": [3, 0, 0], "glow": 1},
                       {"shape": "box", "size": 3, "position": [-3, 0, 0], "glow": 1, "slot": 1})")
                   .Require<MeshRenderer>();
  const auto green = std::make_shared<Material>();
  green->SetMainColor({0, 1, 0});
  // The empty entry leaves slot 0 its own white.
  pair.SetMaterials({nullptr, green});
  EXPECT_EQ(Seen({3, 0, 0}), White);
  EXPECT_EQ(Seen({-3, 0, 0}), Green);
  pair.SetTint({1, 0, 0, 0.5f});
  // Half red over the blue background: 255 / 2 is about 128 in both channels.
  EXPECT_THAT(Seen({3, 0, 0}), IsAbout(Pixel{128, 0, 128, 255}));
}

TEST_F(Rendering, ShadowsFallAwayFromTheSunAndFollowTheirCaster) {
  Show(R"({"shape": "disc", "radius": 30, "glow": 1})");
  for (const char* kind : {"blob", "outline"}) {
    SCOPED_TRACE(kind);
    SceneObject& caster = Show(R"({"shape": "sphere", "radius": 1, "position": [0, 4, 0]})", kind);
    // The sun falls at 45 degrees, so a ball at height 4 throws its shadow 4 further along +X.
    EXPECT_LT(Seen({4, 0, 0}).r, 100);
    EXPECT_EQ(Seen({-4, 0, 0}), White);
    caster.SetPosition({0, 0, 5});
    EXPECT_EQ(Seen({4, 0, 0}), White);
    EXPECT_LT(Seen({4, 0, 5}).r, 100);
    // The ball's part sits 4 above its object, so its centre is now at 4 - 6 = -2, below the
    // ground.
    caster.SetPosition({4, -6, 5});
    EXPECT_EQ(Seen({4, 0, 5}), White) << "nothing underground casts a shadow";
    // Hidden, so that this caster's shadow cannot be taken for that of the next kind.
    caster.SetActive(false);
  }
}

TEST_F(Rendering, LeavingOutCoveredBoxesDoesNotChangeThePicture) {
  SceneObject& stack = ShowBox();
  // A fixed seed gives the same stack in every run.
  RandomGenerator random(3);
  std::vector<MeshRenderer*> boxes;
  for (int column = 0; column < 64; ++column) {
    for (int y = 0, height = 0; y < 8; y += height) {
      height = random.Range(1, 4);
      // Leaves a gap as high as the box would have been, since the loop still adds the height.
      if (random.Next(12) == 0) continue;
      // Ten times a tenth fills the cell exactly and hides its neighbours' sides. Seven leaves a
      // space around the box through which they can be seen.
      const float scale = random.Next(12) == 0 ? 7.0f : 10.0f;
      boxes.push_back(&AddCopy(stack, {column % 8 - 4, y + height / 2.0f, column / 8 - 4}, Vec3(0),
                               Vec3(1, height, 1) * scale, {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), 0}));
    }
  }
  // The turns show the stack from above, aslant and from other sides, as different faces are
  // covered in each view.
  for (const Vec3 turn : {Vec3(0), Vec3(50, 30, 0), Vec3(200, 110, 40)}) {
    stack.SetLocalEulerAngles(turn);
    const auto [whole, culled] = AsTwinAndAsBox(boxes, stack);

    // At least a quarter of the boxes must really be left out, or equal pictures would prove
    // nothing. One sample of four is worth 255 / 4, about 64, which is the tolerance below.
    EXPECT_LT(Graphics::Compose().solidMeshes.at(0).instances.size(), boxes.size() * 3 / 4);
    // One sample of a pixel's four can slip through the seam between two boxes.
    EXPECT_TRUE(
        std::ranges::equal(whole.Pixels(), culled.Pixels(), [](Pixel a, Pixel b) { return Apart(a, b) <= 64; }));
  }
}

TEST_F(Rendering, BoxesPlacedInTheWorldLookAsTheirCopiesWould) {
  SceneObject& scatter = ShowBox();
  RandomGenerator random(5);
  std::vector<MeshRenderer*> boxes;
  for (int i = 0; i < 60; ++i) {
    const Vec3 position(random.Range(-9.0f, 9.0f), random.Range(-3.0f, 3.0f), random.Range(-16.0f, 16.0f));
    const Vec3 turn(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0);
    // The three sides are scaled apart, so the box is stretched as well as turned, which puts the
    // directions of its faces to the test. About one in four is half transparent.
    const Vec3 scale(random.Range(5.0f, 30.0f), random.Range(5.0f, 30.0f), random.Range(5.0f, 30.0f));
    boxes.push_back(&AddCopy(scatter, position, turn, scale,
                             {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), 1, random.Next(4) == 0 ? 0.5f : 1}));
  }
  const auto [copies, placed] = AsTwinAndAsBox(boxes, scatter);

  // Corners worked out elsewhere may round the other way, and so move a sample at an edge.
  std::size_t moved = 0;
  for (std::size_t i = 0; i < copies.Pixels().size(); ++i) {
    const int difference = Apart(copies.Pixels()[i], placed.Pixels()[i]);
    EXPECT_LE(difference, 64) << "pixel " << i;
    // Differences of 1 or 2 are taken as rounding. Of the 57,600 pixels fewer than 57 may differ
    // by more.
    moved += difference > 2;
  }
  EXPECT_LT(moved, copies.Pixels().size() / 1000);
}

TEST_F(Rendering, EdgesAreSmooth) {
  Show(R"({"shape": "disc", "radius": 5, "color": "#ff0000", "glow": 1})");
  const Picture picture = Graphics::Screenshot();
  // Full pixels are either red or blue. Both channels are above 30 just where the rim covers a
  // part of a pixel.
  EXPECT_GT(std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.r > 30 && pixel.b > 30; }), 100);
}

TEST_F(Rendering, TheOverlayIsUprightBlendsWithoutFringesAndShowsChanges) {
  // The upper half of the picture is half transparent red, the lower half fully clear but green
  // underneath. Drawn 160 high, each of its 80 rows takes two pixels.
  Picture picture(2, 80, {0, 255, 0, 0});
  picture.Paste(0, 0, Picture(2, 40, {255, 0, 0, 128}));
  Texture texture(picture, {.mipmaps = false});
  Overlay(texture, 160);
  const Picture before = Graphics::Screenshot();
  EXPECT_THAT(before.At(80, 10), IsAbout(Pixel{128, 0, 127, 255}));
  // Here the red and the clear rows meet. Mixing their colours without regard to alpha would bring
  // in green.
  EXPECT_EQ(before.At(80, 80).g, 0) << "the colour of clear pixels must not bleed";
  EXPECT_EQ(before.At(80, 150), Blue);

  // Rows 70 to 79 cover the pixels 140 to 159, so the change shows at 150.
  texture.Paste(0, 70, Picture(2, 10, White));
  EXPECT_EQ(Graphics::Screenshot().At(80, 150), White);
  // The new picture has another size than the old one, and the texture must take that on too.
  texture.SetPixels(Picture(1, 1, Green));
  EXPECT_EQ(Graphics::Screenshot().At(80, 10), Green);
}

TEST_F(Rendering, AShrunkenPictureIsAveraged) {
  Picture stripes(64, 64, {0, 0, 0, 255});
  // One column in four is white, so the average is 255 / 4, about 64. Shrunk from 64 to 16, a
  // pixel covers four columns, and reading just one of them would give black or white.
  for (int x = 0; x < 64; x += 4) stripes.Paste(x, 0, Picture(1, 64, White));
  const Texture texture(stripes);
  Overlay(texture, 16);
  EXPECT_THAT(Graphics::Screenshot().At(8, 8), IsAbout(Pixel{64, 64, 64, 255}));
}

TEST_F(Rendering, EffectsApplyInOrderUnderTheOverlay) {
  // Returns the material inside the effect, so that the caller can still set values on it.
  const auto addEffect = [](const char* source) -> Material& {
    return Camera::Main()->Owner().Add<FixedEffect>().material.emplace(std::make_shared<Shader>(source));
  };
  addEffect("void main() { result = texture(_MainTex, uv).gbra; }");
  addEffect("uniform vec4 _Add; void main() { result = texture(_MainTex, uv) + _Add; }")
      .SetVector("_Add", {1, 0, 0, 0});
  const Texture blue(Picture(1, 1, Blue));
  Overlay(blue, 20);
  const Picture picture = Graphics::Screenshot();
  // Blue becomes green in the first effect, and the second adds red, which gives yellow. The other
  // way round it would be blue and green.
  EXPECT_EQ(picture.At(100, 100), (Pixel{255, 255, 0, 255}));
  // The overlay keeps its blue, as it is drawn after the effects.
  EXPECT_EQ(picture.At(10, 10), Blue);
}

TEST_F(Rendering, ATextureIsDrawnThroughAMaterialAndReadBack) {
  Picture picture(2, 2, Red);
  // An alpha of 51 shows that the copy takes the pixel as it is and does not blend it into the
  // target.
  picture.At(1, 0) = {0, 255, 0, 51};
  const Texture source(picture);
  RenderTexture target(2, 2);
  // A new target reads as an empty picture.
  EXPECT_EQ(renderer->ReadBack(target), Picture(2, 2));
  renderer->Blit(source, target, nullptr);
  EXPECT_EQ(renderer->ReadBack(target), picture);

  run.WriteAsset("shaders/blend.frag", R"(uniform sampler2D _Other; uniform float _Share;
    void main() { result = mix(texture(_MainTex, uv), texture(_Other, uv), _Share); })");
  Material blend(Resources::Require<Shader>("shaders/blend"));
  blend.SetTexture("_Other", std::make_shared<Texture>(Picture(1, 1, Blue)));
  blend.SetFloat("_Share", 0.25f);
  renderer->Blit(source, target, &blend);
  // Three quarters of red and one of blue: 0.75 * 255 is about 191, 0.25 * 255 about 64.
  EXPECT_THAT(renderer->ReadBack(target).At(0, 1), IsAbout(Pixel{191, 0, 64, 255}));
}

TEST_F(Rendering, AFaultyShaderIsNamedOnceAndLeavesThePictureAlone) {
  run.WriteAsset("shaders/faulty.frag", "void main() { nonsense }");
  const auto shader = Resources::Require<Shader>("shaders/faulty");
  EXPECT_FALSE(shader->IsSupported());
  Camera::Main()->Owner().Add<FixedEffect>().material.emplace(shader);
  // The effect is passed over, so the background arrives unchanged.
  EXPECT_EQ(Seen({0, 0, 0}), Blue);
  EXPECT_THAT(run.TakeErrors(), testing::ElementsAre(testing::HasSubstr("faulty")));
}

}  // namespace
