/*
 * Checks what would be drawn by reading the frame that Graphics::Compose puts together, and where
 * the camera maps points for screens of different shapes. The fixture sets up a scene with a
 * camera, and Make adds further objects from JSON fields. Tests then move the clock or the objects
 * and compose again, counting draws, instances and particles.
 */
#include "engine/graphics/graphics.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "support/test_run.h"

using namespace engine;

namespace {

class Drawing : public testing::Test {
protected:
  Drawing() {
    run.LoadScene(
        R"([{"name": "Eye", "position": [3, 10, -10], "rotation": [45, 20, 0], "components": {"Camera": {}}}])");
  }

  // Each call loads a scene beside the earlier ones, whose objects stay, so references from
  // earlier calls remain usable. The object is taken from the new scene's roots, because its name
  // is the same every time.
  template <class T>
  T& Make(const std::string& type, const std::string& fields) {
    return run.LoadScene(R"([{"name": "It", "components": {")" + type + R"(": {)" + fields + "}}}]")
        .Roots()[0]
        ->Require<T>();
  }

  static Vec3 MiddleOfFirstQuad() {
    const auto corners = Graphics::Compose().worldTriangles.at(0).vertices;
    // Corners 0 and 2 lie on a diagonal, so half their sum is the centre. With nothing drawn, at()
    // throws.
    return (corners[0].position + corners[2].position) / 2.0f;
  }

  TestRun run;
};

TEST_F(Drawing, TheDesignAreaStaysInViewAtAnyShape) {
  const Camera& camera = *Camera::Main();
  run.device->screenSize = {540, 960};
  const Ray corner = camera.ScreenPointToRay({540, 960});
  // The ray through the corner of a 540 x 960 screen is followed onto other shapes. At 1080 x 2400
  // the picture doubles to 1920 high and is centred, so its top is at 240 + 1920 = 2160. At 1280 x
  // 720 it shrinks to 405 wide, 202.5 on each side of the middle.
  const std::pair<Size2, Vec2> cases[] = {
      {{540, 960}, {540, 960}}, {{1080, 2400}, {1080, 2160}}, {{1280, 720}, {640 + 202.5f, 720}}};
  for (const auto& [screen, expected] : cases) {
    run.device->screenSize = screen;
    EXPECT_LT(glm::distance(*camera.WorldToScreenPoint(corner.origin + corner.direction * 20.0f), expected), 0.1f);
  }
  // A point behind the start of the ray has no place on the screen.
  EXPECT_FALSE(camera.WorldToScreenPoint(corner.origin - corner.direction));
}

TEST_F(Drawing, AWideScreenShowsItsBandOfThePortraitPictureLarger) {
  run.LoadScene(R"([{"name": "Lens", "position": [3, 10, -10], "rotation": [45, 20, 0],
    "components": {"Camera": {"wideView": [0.25, 0.75]}}}])");
  const Camera& camera = *Camera::Main();
  run.device->screenSize = {540, 960};
  // These heights bound the band: 0.25 and 0.75 of 960 are 240 and 720.
  const Ray top = camera.ScreenPointToRay({270, 720}), bottom = camera.ScreenPointToRay({0, 240});
  run.device->screenSize = {1280, 720};
  EXPECT_LT(glm::distance(*camera.WorldToScreenPoint(top.origin + top.direction * 20.0f), Vec2(640, 720)), 0.1f);
  // The band's 480 pixels grow to 720, so half the width becomes 270 * 1.5 = 405; the other
  // factors cancel out.
  const float halfWidth = 270 * 1280 / 540.0f * 540 / 480.0f * 720 / 1280.0f;
  EXPECT_LT(
      glm::distance(*camera.WorldToScreenPoint(bottom.origin + bottom.direction * 20.0f), Vec2(640 - halfWidth, 0)),
      0.1f);
  const Ray again = camera.ScreenPointToRay({640, 720});
  EXPECT_LT(glm::distance(again.direction, top.direction), 1e-5f);
}

TEST_F(Drawing, CopiesOfAMeshAreOneDrawUntilTheyFadeOrGo) {
  const auto mesh = Make<MeshRenderer>("MeshRenderer", R"("mesh": {"parts": [{"shape": "box"}]})").GetMesh();
  std::vector<MeshRenderer*> renderers;
  for (int i = 0; i < 9; ++i) {
    renderers.push_back(&SceneObject::Create("Copy").Add<MeshRenderer>());
    renderers.back()->SetMesh(mesh);
    renderers.back()->SetTint({0.1f * i, 0, 0});
    // Tints differ and every copy has a material object of its own, yet equal materials must still
    // share one draw.
    renderers.back()->SetMaterials({std::make_shared<Material>()});
  }
  EXPECT_EQ(Graphics::Compose().DrawCalls(), 1u);

  renderers[0]->Owner().Destroy();
  renderers[8]->SetEnabled(false);
  renderers[3]->Owner().SetLocalScale(Vec3(0));
  renderers[4]->SetTint({1, 1, 1, 0.5f});
  // The destruction takes effect at the end of the frame, hence the step.
  run.Step();
  const Frame& frame = Graphics::Compose();
  // The original and nine copies make 10; one is destroyed, one disabled, one has no size and one
  // is faded, which leaves 6.
  EXPECT_EQ(frame.solidMeshes.at(0).instances.size(), 6u);
  EXPECT_EQ(frame.fadedMeshes.at(0).instances.size(), 1u);
}

TEST_F(Drawing, ParticlesFlyByTheirClockAndLeaveTheGamesRandomSourceAlone) {
  // A copy, not a reference: it stays where the game's source stood, so equal bits at the end
  // prove that no particle drew from it.
  RandomGenerator untouched = Random();
  auto& sparks = Make<ParticleSystem>("ParticleSystem", R"("spread": 0, "speed": 4, "gravity": 8, "maxParticles": 5)");
  auto& coins = Make<ParticleSystem>("ParticleSystem", R"("realTime": true, "onScreen": true, "burst": 3)");
  EXPECT_EQ(Graphics::Compose().DrawCalls(), 0u);

  sparks.Emit(4);
  sparks.Emit(4);
  // Particles already in flight must not move along with their emitter.
  sparks.Owner().SetPosition({9, 9, 9});
  run.Wait(0.5);
  EXPECT_EQ(sparks.Count(), 5);
  // After 0.5 s the height is 4 * 0.5 - 8 * 0.5 * 0.5 / 2 = 1.
  EXPECT_LT(glm::distance(MiddleOfFirstQuad(), Vec3(0, 1, 0)), 0.01f);

  Time::SetScale(0.0001f);
  coins.Play();
  EXPECT_EQ(Graphics::Compose().overlay.at(0).indices.size(), 3u * 6);
  // The coins run on real time and expire, while the sparks hardly age at this scale.
  run.Wait(1.1);
  EXPECT_EQ(coins.Count(), 0);
  EXPECT_EQ(sparks.Count(), 5);
  EXPECT_EQ(Random().NextBits(), untouched.NextBits());
}

TEST_F(Drawing, AStreamKeepsItsRateUnwatchedAndEnds) {
  const std::string stream = R"("burst": 0, "rate": 10, "duration": 2, "playOnEnable": true, "loop": )";
  auto& once = Make<ParticleSystem>("ParticleSystem", stream + "false");
  auto& looping = Make<ParticleSystem>("ParticleSystem", stream + "true");
  run.Wait(2.55);
  // Births come every 0.1 s until just before 2 s, and each particle lives for 1 s. At 2.55 s
  // those born at 1.6, 1.7, 1.8 and 1.9 are left.
  EXPECT_EQ(once.Count(), 4);
  run.Wait(30);
  EXPECT_EQ(once.Count(), 0);
  EXPECT_EQ(looping.Count(), 10);

  looping.Stop();
  run.Wait(0.5);
  // No more are born after the stop, so half of the 10 have expired.
  EXPECT_EQ(looping.Count(), 5);
}

TEST_F(Drawing, ATrailFollowsItsObjectFadesAndStartsAfresh) {
  SceneObject& runner = Make<Component>("TrailRenderer", R"("time": 0.5, "minDistance": 0.05)").Owner();
  const auto runOneSecond = [&] {
    for (int frame = 0; frame < 60; ++frame) {
      runner.SetPosition(runner.Position() + Vec3(0.1f, 0, 0));
      run.Step();
    }
  };
  runOneSecond();
  // The runner gets 6 units far in a second, and the trail keeps the last 0.5 s, so its oldest
  // quad is near x = 3.
  EXPECT_NEAR(MiddleOfFirstQuad().x, 3, 0.2);
  run.Wait(0.6);
  EXPECT_EQ(Graphics::Compose().DrawCalls(), 0u);

  runOneSecond();
  // Switching the object off and on drops the half second of trail that would otherwise still be
  // visible.
  runner.SetActive(false);
  runner.SetActive(true);
  EXPECT_EQ(Graphics::Compose().DrawCalls(), 0u);
}

}  // namespace
