/*
 * Builds the triangles of each shape. Most round shapes describe half of their cross-section as an
 * Outline of knots, which Revolve sweeps about Y; boxes and tubes lay a grid of points of their
 * own, and extrusions fill a polygon and wrap a wall around it. All of them feed a SurfaceBuilder,
 * which merges equal points and drops triangles without area. The shapes lean on this: poles,
 * seams and sharp corners are written as ordinary grid cells, and the empty ones disappear.
 */
#include "engine/graphics/modelling/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace engine::shapes {
namespace {

constexpr float Quarter = std::numbers::pi_v<float> / 2;
constexpr float SharpCornerCosine = 0.64f;  // 50 degrees

// A zero vector comes back unchanged instead of being divided by zero. Tube depends on this at its
// two ends.
template <class Vector>
Vector Unit(Vector vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : vector;
}

// Positive when b lies anticlockwise from a: (1, 0) and (0, 1) give 1.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Collects triangles, sharing equal points between them and dropping those without area.
class SurfaceBuilder {
public:
  void AddTriangle(const Point& a, const Point& b, const Point& c) {
    const Vec3 first = b.position - a.position, second = c.position - a.position;
    const float longest = std::max(glm::dot(first, first), glm::dot(second, second));
    // The cross product is twice the area and is compared with a squared side, so the test judges
    // the triangle's proportions and not its size. Small but well-shaped triangles survive.
    if (glm::length(glm::cross(first, second)) <= 1e-5f * longest) return;
    for (const Point* point : {&a, &b, &c}) _surface.indices.push_back(IndexOf(*point));
  }

  // Split along the diagonal from a to c. When a and b or c and d coincide, as at a pole, one half
  // is dropped and the other remains.
  void AddQuad(const Point& a, const Point& b, const Point& c, const Point& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }

  /// A sheet through `pointAt(row, column)`. Seen from outside, rows run upwards and columns to the right.
  void AddSheet(int lastRow, int lastColumn, const auto& pointAt) {
    for (int row = 0; row < lastRow; ++row) {
      for (int column = 0; column < lastColumn; ++column) {
        // Neighbouring cells ask for the same grid point again, so pointAt must give the same
        // answer each time for the points to be shared. The last row and column are included: a
        // lastRow of 1 makes one band.
        AddQuad(pointAt(row, column), pointAt(row, column + 1), pointAt(row + 1, column + 1), pointAt(row + 1, column));
      }
    }
  }

  /// Fills an outline, laid into space by `place`, so that it faces `normal`.
  void AddPolygon(std::span<const Vec2> outline, Vec3 normal, const auto& place);

  Surface Finish() { return std::move(_surface); }

  Surface FinishFadingUpwards() {
    // The search for the lowest and highest point needs at least one point.
    if (_surface.points.empty()) return Finish();
    const auto [lowest, highest] = std::ranges::minmax(_surface.points, {}, [](auto& p) { return p.position.y; });
    // The lower limit avoids a division by zero on a level surface, where all points get a fade of
    // 0.
    const float height = std::max(highest.position.y - lowest.position.y, 1e-6f);
    for (Point& point : _surface.points) point.fade = (point.position.y - lowest.position.y) / height;
    return Finish();
  }

private:
  std::uint32_t IndexOf(const Point& point) {
    // Points are equal when their positions agree to about 0.0001 and their normals to about 0.01.
    // Having the normal in the key keeps the two sides of a sharp edge apart. The fade is not in
    // it, so the first point's fade is kept.
    std::array<long, 6> key{};
    for (int axis = 0; axis < 3; ++axis) {
      key[axis] = std::lround(point.position[axis] * 1e4f);
      key[axis + 3] = std::lround(point.normal[axis] * 1e2f);
    }
    const auto [entry, isNew] = _known.try_emplace(key, static_cast<std::uint32_t>(_surface.points.size()));
    if (isNew) _surface.points.push_back(point);
    return entry->second;
  }

  Surface _surface;
  std::map<std::array<long, 6>, std::uint32_t> _known;
};

/// The polygon without repeated corners, running anticlockwise.
std::vector<Vec2> Anticlockwise(std::span<const Vec2> outline) {
  std::vector<Vec2> corners(outline.begin(), outline.end());
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
  corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
  // An outline may repeat its first corner at the end; that copy is removed, as callers treat the
  // polygon as closed.
  if (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();

  // This sum is twice the signed area, negative for a clockwise outline. The corners (0, 0), (0,
  // 1), (1, 1), (1, 0) give -2 and are reversed.
  float area = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) area += Cross(corners[i], corners[(i + 1) % corners.size()]);
  if (area < 0) std::ranges::reverse(corners);
  return corners;
}

/// Cuts a simple polygon into triangles, one ear at a time.
std::vector<std::array<Vec2, 3>> Triangulate(std::span<const Vec2> outline) {
  std::vector<Vec2> corners = Anticlockwise(outline);
  std::vector<std::array<Vec2, 3>> triangles;
  // The misses count corners in a row that could not be cut off. After a full round without an ear
  // the loop ends, so an outline that crosses itself yields fewer triangles instead of hanging.
  for (std::size_t at = 0, misses = 0; corners.size() >= 3 && misses < corners.size();) {
    const std::size_t count = corners.size();
    at %= count;
    const Vec2 a = corners[(at + count - 1) % count], b = corners[at], c = corners[(at + 1) % count];
    // Points on an edge count as inside. The triangle's own corners are left out by value, so
    // another corner at the same place does not block the ear either.
    const auto inside = [&](Vec2 p) {
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    // An ear is a corner that bends outwards with no other corner in its triangle. Corners on a
    // straight line give 0 and are passed over.
    if (Cross(b - a, c - b) > 0 && std::ranges::none_of(corners, inside)) {
      triangles.push_back({a, b, c});
      corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(at));
      misses = 0;
    } else {
      ++at;
      ++misses;
    }
  }
  return triangles;
}

void SurfaceBuilder::AddPolygon(std::span<const Vec2> outline, Vec3 normal, const auto& place) {
  for (const auto& triangle : Triangulate(outline)) {
    Vec3 a = place(triangle[0]), b = place(triangle[1]), c = place(triangle[2]);
    // The placing function may turn the polygon over, so the direction is checked in space against
    // the wanted normal.
    if (glm::dot(glm::cross(b - a, c - a), normal) < 0) std::swap(b, c);
    AddTriangle({a, normal}, {b, normal}, {c, normal});
  }
}

/// A point of an outline. A sharp corner is two of them in one place.
struct Knot {
  Vec2 position;
  Vec2 normal;
};

using Outline = std::vector<Knot>;

// Gives each point the normal to the right of the way the points run: upwards, (0, 1), gives (1,
// 0), away from the axis. Needs at least two points.
Outline WithNormals(std::span<const Vec2> points) {
  const auto normalAfter = [&](std::size_t i) {
    const Vec2 along = Unit(points[i + 1] - points[i]);
    return Vec2(along.y, -along.x);
  };
  const std::size_t last = points.size() - 1;
  const bool closed = points.front() == points.back();
  Outline outline;
  for (std::size_t i = 0; i <= last; ++i) {
    // At the ends of an open outline the one segment there serves for both sides. A closed one,
    // whose first and last points are exactly equal, takes the segment across the join, so that
    // the seam is shaded like any other corner.
    const Vec2 before = normalAfter(i > 0 ? i - 1 : closed ? last - 1 : 0);
    const Vec2 after = normalAfter(i < last ? i : closed ? 0 : last - 1);
    // A gentle bend gets one averaged normal and looks smooth. A square corner has a product of 0
    // and becomes two knots, and the empty strip between them is dropped by the builder.
    if (glm::dot(before, after) > SharpCornerCosine) {
      outline.push_back({points[i], Unit(before + after)});
    } else {
      outline.insert(outline.end(), {{points[i], before}, {points[i], after}});
    }
  }
  return outline;
}

// Adds one knot more than there are steps, and needs at least one step. With a radius of 0 the
// knots share a place and differ in their normals, which is how a sharp rim is made.
void AddArc(Outline& outline, Vec2 centre, float radius, float from, float to, int steps) {
  for (int step = 0; step <= steps; ++step) {
    const float angle = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
    const Vec2 normal(std::cos(angle), std::sin(angle));
    outline.push_back({centre + normal * radius, normal});
  }
}

// An angle of 0 puts the radius on +Z and a quarter turn puts it on +X: (2, 5) becomes (2, 5, 0)
// there.
Vec3 Turned(Vec2 point, float angle) { return {point.x * std::sin(angle), point.y, point.x * std::cos(angle)}; }

Surface Revolve(const Outline& outline, Turn turn) {
  const float arc = glm::radians(turn.arc);
  // A slice gets its share of the sides, rounded up: 12 sides over 90 degrees make 3 columns. On a
  // full circle the last column falls on the first, and the builder merges the two.
  const int columns = std::max(1, static_cast<int>(std::ceil(static_cast<float>(turn.sides) * turn.arc / 360)));
  SurfaceBuilder builder;
  builder.AddSheet(static_cast<int>(outline.size()) - 1, columns, [&](int row, int column) {
    const float angle = arc * static_cast<float>(column) / static_cast<float>(columns);
    return Point{Turned(outline[row].position, angle), Turned(outline[row].normal, angle)};
  });
  if (turn.arc < 360) {
    std::vector<Vec2> cut;
    for (const Knot& knot : outline) cut.push_back(knot.position);
    // The two cut faces look away from the slice, a quarter turn before its start and after its
    // end. The polygon closes from the last knot to the first, which runs along the axis for
    // outlines that start and end there.
    builder.AddPolygon(cut, Turned({1, 0}, -Quarter), [](Vec2 point) { return Turned(point, 0); });
    builder.AddPolygon(cut, Turned({1, 0}, arc + Quarter), [arc](Vec2 point) { return Turned(point, arc); });
  }
  return builder.FinishFadingUpwards();
}

/// A Catmull-Rom spline through the joints.
std::vector<TubeJoint> Bend(std::span<const TubeJoint> joints, int pieces) {
  const int last = static_cast<int>(joints.size()) - 1;
  // The end joints stand in for the neighbours they lack, so the curve starts and stops exactly at
  // them.
  const auto at = [&](int i) { return joints[std::clamp(i, 0, last)].position; };
  std::vector<TubeJoint> bent;
  for (int i = 0; i < last; ++i) {
    const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int piece = 0; piece < pieces; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(pieces);
      const Vec3 offset = (c - a) + t * ((2.0f * a - 5.0f * b + 4.0f * c - d) + t * (3.0f * (b - c) + d - a));
      bent.push_back({b + 0.5f * t * offset, glm::mix(joints[i].radius, joints[i + 1].radius, t)});
    }
  }
  // Each stretch leaves out its end point because the next one begins with it, so the last joint
  // is added by hand. Three joints in 4 pieces give 9 points.
  bent.push_back(joints.back());
  return bent;
}

}  // namespace

Surface Box(Vec3 size, float round, int steps) {
  // The rounding cannot exceed half the shortest side. What is left after taking it off is the
  // core, which may be flat in one or more directions.
  round = std::clamp(round, 0.0f, std::min({size.x, size.y, size.z}) / 2);
  if (round == 0) steps = 1;
  const Vec3 core = size / 2.0f - round;
  const int span = steps + 1;
  // A sphere whose eight octants are pulled apart to the corners of the core.
  const auto pointAt = [&](int row, int column) {
    // Each octant owns steps + 1 rows and columns. The cells between two octants have equal
    // normals at both ends and become the flat sides. The remainder by 4 brings the last column
    // back to the first.
    const int half = row / span, quadrant = column / span % 4;
    const float rise = Quarter * (static_cast<float>(half - 1) + static_cast<float>(row % span) / steps);
    const float angle = Quarter * (static_cast<float>(quadrant) + static_cast<float>(column % span) / steps);
    const Vec3 normal = Turned({std::cos(rise), std::sin(rise)}, angle);
    const Vec3 corner(quadrant < 2 ? 1 : -1, half == 1 ? 1 : -1, quadrant == 0 || quadrant == 3 ? 1 : -1);
    return Point{corner * core + normal * round, normal};
  };
  const int top = 2 * span - 1;
  SurfaceBuilder builder;
  builder.AddSheet(top, 4 * span, pointAt);
  // The sheet ends in four corner points at the top and at the bottom, so the flat lid and floor
  // are added here. The floor lists its corners the other way round to face down.
  builder.AddQuad(pointAt(top, 0), pointAt(top, span), pointAt(top, 2 * span), pointAt(top, 3 * span));
  builder.AddQuad(pointAt(0, 3 * span), pointAt(0, 2 * span), pointAt(0, span), pointAt(0, 0));
  const Surface box = builder.FinishFadingUpwards();
  // Without rounding the normals still point as on a sphere, so faceting replaces them with those
  // of the flat sides.
  return round > 0 ? box : Faceted(box);
}

Surface Ellipsoid(Vec3 size, Turn turn) {
  Outline outline;
  // A sphere of diameter 1 is turned first and then stretched, so size is the full extent along
  // each axis.
  AddArc(outline, {0, 0}, 0.5f, -Quarter, Quarter, turn.sides / 2 + 1);
  Surface surface = Revolve(outline, turn);
  for (Point& point : surface.points) {
    point.position *= size;
    // These products are proportional to one over each size but need no division, so a size of 0
    // does no harm. A size of (2, 1, 1) gives the factors (1, 2, 2).
    point.normal = Unit(point.normal * Vec3(size.y * size.z, size.x * size.z, size.x * size.y));
  }
  return surface;
}

Surface Cylinder(float bottomRadius, float topRadius, float height, float round, Turn turn) {
  const float top = height / 2;
  // The angle by which the side's normal tilts upwards: 0 for equal radii, and about 27 degrees
  // for a cone of radius 0.5 and height 1.
  const float slope = std::atan2(bottomRadius - topRadius, height);
  const auto addRim = [&](Outline& outline, float radius, float y, float from, float to) {
    // A rim cannot be larger than its radius or half the height. At 0 a single step leaves two
    // knots in one place, one with the normal of the lid and one with that of the side.
    const float rim = std::min({round, radius, top});
    AddArc(outline, {radius - rim, y - std::copysign(rim, y)}, rim, from, to, rim > 0 ? 2 : 1);
  };
  // The outline starts and ends on the axis, which closes the bottom and the top.
  Outline outline{{{0, -top}, {0, -1}}};
  addRim(outline, bottomRadius, -top, -Quarter, slope);
  addRim(outline, topRadius, top, slope, Quarter);
  outline.push_back({{0, top}, {0, 1}});
  return Revolve(outline, turn);
}

Surface Capsule(float radius, float height, Turn turn) {
  // The height includes the round ends. When it is less than twice the radius, the middle shrinks
  // to nothing and a sphere of that radius remains.
  const float top = std::max(height / 2 - radius, 0.0f);
  const int steps = std::max(2, turn.sides / 4);
  Outline outline;
  AddArc(outline, {0, -top}, radius, -Quarter, 0, steps);
  // The straight side is the strip between the last knot of the lower arc and the first of this
  // one.
  AddArc(outline, {0, top}, radius, 0, Quarter, steps);
  return Revolve(outline, turn);
}

Surface Torus(float radius, float thickness, Turn turn) {
  Outline outline;
  // The radius reaches to the middle of the ring, and the thickness is the radius of the ring's
  // own cross-section.
  AddArc(outline, {radius, 0}, thickness, -2 * Quarter, 2 * Quarter, std::clamp(turn.sides / 2, 4, 12));
  return Revolve(outline, turn);
}

Surface Disc(float radius, float innerRadius, Turn turn) {
  // Running from the outer edge inwards makes the sheet face up. It has no underside.
  Surface surface = Revolve({{{radius, 0}, {0, 1}}, {{innerRadius, 0}, {0, 1}}}, turn);
  // A level surface gets no fade from its height, so it runs outwards instead: 0 at the inner edge
  // and 1 at the outer.
  for (Point& point : surface.points) point.fade = glm::length(point.position) > (radius + innerRadius) / 2 ? 1 : 0;
  return surface;
}

Surface Lathe(std::span<const Vec2> profile, Turn turn) {
  Outline outline = WithNormals(profile);
  // A gentle dome is smooth across its axis; a spike keeps its point.
  for (Knot& knot : outline) {
    // The limit takes in normals within about 32 degrees of the axis. Points off the axis are left
    // alone.
    if (knot.position.x == 0 && std::abs(knot.normal.y) > 0.85f) knot.normal = {0, std::copysign(1.0f, knot.normal.y)};
  }
  return Revolve(outline, turn);
}

Surface Tube(std::span<const TubeJoint> joints, int curve, int sides) {
  const std::vector<TubeJoint> path = Bend(joints, curve);
  const int last = static_cast<int>(path.size()) - 1;
  std::vector<Vec3> forwards, sideways;
  for (int i = 0; i <= last; ++i) {
    const Vec3 here = path[i].position;
    const Vec3 forward =
        Unit(Unit(path[std::min(i + 1, last)].position - here) + Unit(here - path[std::max(i - 1, 0)].position));
    // Carrying each ring's side over from the one before keeps the tube from twisting.
    const Vec3 side = i > 0 ? sideways.back() : std::abs(forward.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    forwards.push_back(forward);
    // Taking away the part that runs along the tube leaves the side at right angles to it. The
    // first ring starts from Y, or from X where the tube runs nearly along Y and too little would
    // be left.
    sideways.push_back(Unit(side - forward * glm::dot(side, forward)));
  }

  SurfaceBuilder builder;
  // The first and last rows are the tips of the end caps and the rows between are rings: 9 path
  // points make rows 0 to 10.
  builder.AddSheet(last + 2, sides, [&](int row, int column) {
    const int i = std::clamp(row - 1, 0, last);
    const float fade = static_cast<float>(i) / static_cast<float>(last);
    if (i != row - 1) {
      const Vec3 outwards = row == 0 ? -forwards[i] : forwards[i];
      // The tip stands half a radius beyond the last ring, so the end is a low cone. All columns
      // meet in this one point.
      return Point{path[i].position + outwards * path[i].radius * 0.5f, outwards, fade};
    }
    const float angle = 4 * Quarter * static_cast<float>(column) / static_cast<float>(sides);
    const Vec3 normal = sideways[i] * std::cos(angle) + glm::cross(forwards[i], sideways[i]) * std::sin(angle);
    return Point{path[i].position + normal * path[i].radius, normal, fade};
  });
  // The fade already follows the tube from its first joint to its last, so it must not be replaced
  // by height.
  return builder.Finish();
}

Surface Extrusion(std::span<const Vec2> outline, float depth) {
  std::vector<Vec2> corners = Anticlockwise(outline);
  // Repeated corners may have left too few for a polygon, and the result is then empty.
  if (corners.size() < 3) return {};
  SurfaceBuilder builder;
  for (const float side : {-1.0f, 1.0f}) {
    builder.AddPolygon(corners, {0, 0, side}, [&](Vec2 corner) { return Vec3(corner, side * depth / 2); });
  }
  // Repeating the first corner adds the last wall and tells WithNormals that the outline is
  // closed. As the corners run anticlockwise, their right-hand normals point outwards.
  corners.push_back(corners.front());
  const Outline wall = WithNormals(corners);
  builder.AddSheet(1, static_cast<int>(wall.size()) - 1, [&](int row, int column) {
    return Point{Vec3(wall[column].position, row == 0 ? -depth / 2 : depth / 2), Vec3(wall[column].normal, 0)};
  });
  return builder.FinishFadingUpwards();
}

Surface Faceted(const Surface& surface) {
  SurfaceBuilder builder;
  for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
    Point a = surface.points[surface.indices[i]];
    Point b = surface.points[surface.indices[i + 1]];
    Point c = surface.points[surface.indices[i + 2]];
    // With the plane's normal in place, the builder merges points between triangles that lie in
    // the same direction and keeps the others apart. The fade of each point is carried over.
    a.normal = b.normal = c.normal = Unit(glm::cross(b.position - a.position, c.position - a.position));
    builder.AddTriangle(a, b, c);
  }
  return builder.Finish();
}

}  // namespace engine::shapes
