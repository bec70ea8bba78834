/*
 * Translates the keys of one part into a call to the matching function in shapes. Read switches on
 * the kind, and each case takes the keys that its shape understands through Get, Length and
 * Points, which fill in fallbacks and fail at the key that is wrong. The optional detail is turned
 * into a number of sides or strips on the way. A ShapeReader lasts for one ReadShape call and
 * refers to the caller's FieldReader.
 */
#include "engine/graphics/modelling/shape_reader.h"

#include <algorithm>

namespace engine {
namespace {

using shapes::Surface;

enum class Kind { Box, Sphere, Cylinder, Cone, Capsule, Torus, Lathe, Disc, Tube, Extrude };
// The names stand in the order of the Kind values, so a new kind needs its name at the same index
// and a larger array.
constexpr std::array<std::string_view, 10> EnumNames(Kind) {
  return {"box", "sphere", "cylinder", "cone", "capsule", "torus", "lathe", "disc", "tube", "extrude"};
}

class ShapeReader {
public:
  ShapeReader(FieldReader& part, std::optional<int> detail) : _part(part), _detail(detail) {}

  Surface Read(Kind kind) {
    switch (kind) {
      case Kind::Box: return shapes::Box(Get("size", Vec3(1)), Length("round", 0), EdgeSteps());
      // The radius is read first to form the fallback, so a size wins over it, but a negative
      // radius still fails when both are given.
      case Kind::Sphere: return shapes::Ellipsoid(Get("size", Vec3(2 * Length("radius", 0.5f))), Turn());
      case Kind::Cylinder: return Cylinder();
      // A cylinder whose top radius is 0, with sharp rims.
      case Kind::Cone: return shapes::Cylinder(Length("radius", 0.5f), 0, Length("height", 1), 0, Turn());
      case Kind::Capsule: return shapes::Capsule(Length("radius", 0.25f), Length("height", 1), Turn());
      case Kind::Torus: return shapes::Torus(Length("radius", 0.5f), Length("thickness", 0.15f), Turn());
      case Kind::Lathe: return shapes::Lathe(Points<Vec2>("profile", 2), Turn());
      case Kind::Disc: return shapes::Disc(Length("radius", 0.5f), Length("innerRadius", 0), Turn());
      case Kind::Tube: return Tube();
      case Kind::Extrude: return shapes::Extrusion(Points<Vec2>("outline", 3), Length("depth", 0.1f));
    }
    return {};
  }

private:
  // The value passed in is the fallback, and stays as it is when the key is absent.
  template <class T>
  T Get(std::string_view key, T value) {
    _part(key, value);
    return value;
  }

  float Length(std::string_view key, float fallback) {
    const float length = Get(key, fallback);
    // Zero is allowed; shapes drops the triangles that lose their area through it.
    if (length < 0) _part.Map()[key].Fail("cannot be negative");
    return length;
  }

  template <class Point>
  std::vector<Point> Points(std::string_view key, std::size_t fewest) {
    std::vector<Point> points;
    _part.Require(key, points);
    if (points.size() < fewest) _part.Map()[key].Fail("needs " + std::to_string(fewest) + " points or more");
    return points;
  }

  // Fewer than three sides would enclose nothing, so a detail of 1 or 2 becomes 3.
  int Sides(int fallback) const { return std::max(3, _detail.value_or(fallback)); }
  shapes::Turn Turn() { return {Sides(12), std::min(Length("arc", 360), 360.0f)}; }

  /// A larger detail was meant for the round shapes of the same group, and counts sides around a whole circle.
  int EdgeSteps() const {
    const int detail = _detail.value_or(1);
    // Up to 4 the detail is the number of strips itself. Above that it is read as sides of a
    // circle, with a quarter for each edge: 12 gives 3, and 32 is held at 4.
    return detail <= 4 ? detail : std::min(detail / 4, 4);
  }

  Surface Cylinder() {
    // Read ahead of the call because it is also the fallback for topRadius, which makes the sides
    // straight by default.
    const float radius = Length("radius", 0.5f);
    return shapes::Cylinder(radius, Length("topRadius", radius), Length("height", 1), Length("round", 0), Turn());
  }

  Surface Tube() {
    const auto points = Points<Vec3>("points", 2);
    std::vector<float> radii(points.size(), 0.05f);
    if (const auto radius = _part.Take("radius")) {
      // A single number is spread over all points, while a list must match them one to one.
      radii = radius->IsList() ? radius->As<std::vector<float>>() : std::vector(points.size(), radius->As<float>());
      if (radii.size() != points.size()) radius->Fail("needs one radius for each point");
    }
    std::vector<shapes::TubeJoint> joints;
    for (std::size_t i = 0; i < points.size(); ++i) joints.push_back({points[i], radii[i]});
    // A curve outside 1 to 32 is clamped without an error. A tube has 6 sides by default, where
    // the turned shapes have 12.
    return shapes::Tube(joints, std::clamp(Get("curve", 1), 1, 32), Sides(6));
  }

  FieldReader& _part;
  std::optional<int> _detail;
};

}  // namespace

Surface ReadShape(const Data& name, FieldReader& part, std::optional<int> detail) {
  return ShapeReader(part, detail).Read(name.As<Kind>());
}

}  // namespace engine
