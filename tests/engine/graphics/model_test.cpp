/*
 * Builds meshes from JSON parts and measures the result: volume, direction of the faces, counts,
 * bounds, index ranges of the slots and colours. Every Build writes a new asset file and loads it
 * through the resource system, so faults in a part surface as content errors from the load. Volume
 * and NormalsFaceOutwards work on the finished triangles and need no knowledge of the shape.
 */
#include <numbers>

#include "engine/assets/resources.h"
#include "engine/graphics/mesh.h"
#include "support/test_run.h"

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

class Model : public testing::Test {
protected:
  // The paths count up from model1 within each test, so a part can name an earlier model and no
  // build meets an asset loaded before it.
  std::shared_ptr<Mesh> Build(const std::string& parts) {
    const std::string path = "model" + std::to_string(++_count);
    _run.WriteAsset(path + ".json", R"({"type": "Mesh", "colors": {"red": "#ff0000"}, "parts": [)" + parts + "]}");
    return Resources::Require<Mesh>(path);
  }

private:
  TestRun _run;
  int _count = 0;
};

/// Right only for a closed surface that faces outwards. It is taken about a far point, so that any gap counts.
double Volume(const Mesh& mesh) {
  const auto corner = [&](std::uint32_t i) { return glm::dvec3(mesh.Vertices()[i].position) - glm::dvec3(7, 11, 13); };
  double volume = 0;
  for (const MeshTriangle& triangle : mesh.Triangles()) {
    const auto [a, b, c] = triangle.corners;
    // The signed volume of the tetrahedron between the triangle and the far point. Over a closed
    // surface the parts outside the body cancel out; a missing triangle leaves its whole
    // tetrahedron out of the sum.
    volume += glm::dot(corner(a), glm::cross(corner(b), corner(c))) / 6;
  }
  return volume;
}

bool NormalsFaceOutwards(const Mesh& mesh) {
  return std::ranges::all_of(mesh.Triangles(), [&](const MeshTriangle& triangle) {
    const auto at = [&](int corner) { return mesh.Vertices()[triangle.corners[corner]]; };
    const Vec3 face = glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
    // The corner order gives the face its direction, and all three normals must agree with it. A
    // triangle without area has a zero cross product and fails too.
    return glm::dot(face, at(0).normal) > 0 && glm::dot(face, at(1).normal) > 0 && glm::dot(face, at(2).normal) > 0;
  });
}

TEST_F(Model, ShapesAreClosedFaceOutwardsAndHaveTheirVolume) {
  // The rounded box is a body of 4, twelve quarter-round edges of 0.75 pi together and eight
  // corners that form a ball of pi / 6. The torus counts a twelve-sided section of radius 0.5,
  // with an area of 0.75, along a half circle of 2 pi. The mirrored box has a volume of 2 and
  // appears four times; copies that kept their winding when mirrored would count as negative.
  const std::pair<std::string, float> cases[] = {
      {R"("shape": "box", "size": [1, 2, 3])", 6},
      {R"("shape": "box", "size": 2, "round": 0.5)", 4 + Pi * 0.75f + Pi / 6},
      {R"("shape": "sphere", "size": [2, 4, 2])", Pi * 8 / 3},
      {R"("shape": "sphere", "radius": 1, "arc": 100, "flat": true)", Pi * 4 / 3 * 100 / 360},
      {R"("shape": "cylinder", "radius": 2, "topRadius": 1, "height": 3)", 7 * Pi},
      {R"("shape": "cylinder", "radius": 2, "round": 0.05)", 4 * Pi},
      {R"("shape": "cone", "radius": 1, "height": 3)", Pi},
      {R"("shape": "capsule", "radius": 1, "height": 3)", Pi * 7 / 3},
      {R"("shape": "torus", "radius": 2, "thickness": 0.5, "arc": 180)", 0.75f * 2 * Pi},
      {R"("shape": "lathe", "profile": [[0, 0], [2, 0], [2, 2], [1, 2], [1, 1], [0, 1]], "arc": 270)", 7 * Pi * 0.75f},
      {R"("shape": "tube", "points": [[0, 0, 0], [0, 5, 0], [0, 8, 4]], "radius": 0.2, "curve": 4)", 0.4f * Pi},
      {R"("shape": "extrude", "outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2)", 6},
      {R"("shape": "box", "position": [2, 0, 2], "rotation": [10, 20, 30], "scale": [1, 2, 1], "mirror": "xz")", 8},
      {R"("shape": "box", "size": 4, "rough": 0.01, "flat": true)", 64},
  };
  for (const auto& [part, volume] : cases) {
    const auto mesh = Build(R"({"detail": 48, )" + part + "}");
    // Flat facets, rounding and roughness shift the volume a little, hence the margin of 2
    // percent.
    EXPECT_NEAR(Volume(*mesh), volume, volume * 0.02) << part;
    EXPECT_TRUE(NormalsFaceOutwards(*mesh)) << part;
  }
}

TEST_F(Model, SmallShapesStaySmall) {
  const auto cube = Build(R"({"shape": "box"})");
  EXPECT_EQ(cube->Triangles().size(), 12u);
  EXPECT_EQ(cube->Vertices().size(), 24u);
  const auto bevelled = Build(R"({"shape": "box", "round": 0.1})");
  // Two triangles for each of 6 faces and 12 edges, and one for each of 8 corners: 12 + 24 + 8.
  // The bevels reuse the faces' 24 vertices.
  EXPECT_EQ(bevelled->Triangles().size(), 44u);
  EXPECT_EQ(bevelled->Vertices().size(), 24u);
}

TEST_F(Model, GroupsHandDownAndOtherModelsAreTinted) {
  const auto inner = Build(R"({"color": "red", "slot": 2, "position": [0, 1, 0], "parts": [
    {"shape": "box", "repeat": {"count": 3, "position": [2, 0, 0]}},
    {"shape": "box", "color": "#ffffff", "slot": 0, "at": [[0, 0, 4, 0, 2]]}]})");
  // The repeated boxes reach from -0.5 to 4.5 in x. The other one, doubled in size at z = 4,
  // covers -1 to 1 in x and 3 to 5 in z. So x runs from -1 to 4.5 and z from -0.5 to 5.
  EXPECT_EQ(inner->GetBounds().center, Vec3(1.75f, 1, 2.25f));
  // A box has 36 indices. The unused slot 1 keeps an empty range, so that positions in the list
  // match slot numbers.
  EXPECT_THAT(inner->Slots(),
              testing::ElementsAre(testing::FieldsAre(0, 36), testing::FieldsAre(36, 0), testing::FieldsAre(36, 108)));

  const auto outer = Build(R"({"model": "model1", "color": "#80ff00"})");
  // The tint multiplies the model's own colours: red keeps just the 128, and white takes on the
  // whole tint. Vertices stay in the order of the parts, although the indices are grouped by slot.
  EXPECT_EQ(outer->Vertices().front().colorAndGlow, (Pixel{128, 0, 0, 0}));
  EXPECT_EQ(outer->Vertices().back().colorAndGlow, (Pixel{128, 255, 0, 0}));
  EXPECT_EQ(outer->Slots()[2].indexCount, 108u);
}

TEST_F(Model, ScatterKeepsToItsAreaAndOutOfItsClearings) {
  const auto mesh = Build(R"({"shape": "box", "size": 0.1,
                              "scatter": {"count": 60, "area": [0, 10, 8, 14], "avoid": [[4, 12, 2]]}})");
  // All 60 find a place, although the clearing takes up part of the area.
  EXPECT_EQ(mesh->Triangles().size(), 60u * 12);
  for (const MeshVertex& vertex : mesh->Vertices()) {
    const Vec2 spot(vertex.position.x, vertex.position.z);
    // The area limits the centres, so corners may stand out by up to 0.07; the margin of 0.1 here
    // and in the clearing allows for that.
    ASSERT_TRUE((Rect{-0.1f, 9.9f, 8.2f, 4.2f}).Contains(spot));
    ASSERT_GT(glm::distance(spot, Vec2(4, 12)), 1.9f);
  }
}

TEST_F(Model, FaultsAreNamed) {
  // The first build in a test is model1, so the first case is a model that contains itself.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"model": "model1"})", "model1"},
      {R"({"shape": "blob"})", "shape"},
      {R"({"shape": "box", "radius": 1})", "radius"},
      {R"({"shape": "box", "color": "mauve"})", "mauve"},
      {R"({"shape": "tube", "points": [[0, 0, 0], [1, 0, 0]], "radius": [1]})", "one radius for each point"},
      {R"({"shape": "lathe", "profile": [[1, 0]]})", "2 points"},
      {R"({"shape": "box", "scatter": {"count": 3}})", "area or a radius"},
      {R"({"color": "red"})", "needs"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Build(fault.first); }, testing::ThrowsMessage<ContentError>(HasSubstr(fault.second)));
  }
}

}  // namespace
