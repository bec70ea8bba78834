#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

/// The shapes that models are made of. All are centred on the origin and stand along Y.
namespace engine::shapes {

struct Point {
  Vec3 position{0};
  Vec3 normal{0};
  /// How far along the shape's colour gradient the point lies, from 0 to 1.
  float fade = 0;
};

/// Triangles that run anticlockwise when seen from outside.
struct Surface {
  std::vector<Point> points;
  std::vector<std::uint32_t> indices;
};

/// How an outline is turned about Y: a full circle has `sides` sides, and a slice runs `arc` degrees from +Z towards
/// +X.
struct Turn {
  int sides = 12;
  float arc = 360;
};

/// `round` is the radius of the edges, each made of `steps` strips.
Surface Box(Vec3 size, float round, int steps);
Surface Ellipsoid(Vec3 size, Turn turn);
/// `round` is the radius of the rims. A radius of 0 makes a cone.
Surface Cylinder(float bottomRadius, float topRadius, float height, float round, Turn turn);
Surface Capsule(float radius, float height, Turn turn);
Surface Torus(float radius, float thickness, Turn turn);
Surface Disc(float radius, float innerRadius, Turn turn);
/// `profile` holds two or more (radius, y) points. The surface faces to the right of the way they run.
Surface Lathe(std::span<const Vec2> profile, Turn turn);

struct TubeJoint {
  Vec3 position{0};
  float radius = 0;
};

/// A closed tube through two or more joints, with each stretch bent smoothly in `curve` pieces.
Surface Tube(std::span<const TubeJoint> joints, int curve, int sides);
/// A simple polygon in X and Y, in either direction, given `depth` along Z.
Surface Extrusion(std::span<const Vec2> outline, float depth);

/// The same surface with each triangle lit as a plane.
Surface Faceted(const Surface& surface);

}  // namespace engine::shapes
