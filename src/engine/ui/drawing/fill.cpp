/*
 * Cuts a triangle mesh down to the part that a fill amount leaves visible. The fill method becomes
 * one or two convex regions bounded by half planes; each triangle is clipped against the planes of
 * a region in turn, and what remains goes back into the mesh as a fan. Texture coordinates are
 * interpolated at the cuts, so the picture is cut off and not squeezed.
 */
#include "engine/ui/drawing/fill.h"

#include <cmath>
#include <numbers>
#include <span>

namespace engine {
namespace {

using Corner = GraphicMesh::Corner;
using Polygon = std::vector<Corner>;

/// The side of a line to which its normal points.
struct HalfPlane {
  // The normal need not have unit length: only the sign of a depth and the ratio between depths
  // are used.
  Vec2 through, normal;

  float DepthOf(const Corner& corner) const { return glm::dot(corner.position - through, normal); }
};

Polygon Clipped(const Polygon& polygon, const HalfPlane& kept) {
  Polygon result;
  for (std::size_t index = 0; index < polygon.size(); ++index) {
    const Corner &from = polygon[index], &to = polygon[(index + 1) % polygon.size()];
    const float fromDepth = kept.DepthOf(from), toDepth = kept.DepthOf(to);
    if (fromDepth >= 0) result.push_back(from);
    // Only edges that truly cross get a new corner, so one that touches the line adds no duplicate
    // and the divisor is never 0. Depths of 3 and -1 give a share of 0.75.
    if (fromDepth * toDepth < 0) {
      const float share = fromDepth / (fromDepth - toDepth);
      result.push_back({glm::mix(from.position, to.position, share), from.color, glm::mix(from.uv, to.uv, share)});
    }
  }
  return result;
}

void AddPartWithin(std::initializer_list<HalfPlane> region, const GraphicMesh& whole, GraphicMesh& part) {
  for (std::size_t triangle = 0; triangle < whole.indices.size(); triangle += 3) {
    Polygon polygon;
    for (const auto index : std::span(whole.indices).subspan(triangle, 3)) polygon.push_back(whole.vertices[index]);
    for (const HalfPlane& side : region) polygon = Clipped(polygon, side);

    const auto first = static_cast<std::uint32_t>(part.vertices.size());
    part.vertices.insert(part.vertices.end(), polygon.begin(), polygon.end());
    // A polygon clipped to fewer than three corners adds no triangle.
    for (std::uint32_t last = 2; last < polygon.size(); ++last) part.AddTriangle(first, first + last - 1, first + last);
  }
}

}  // namespace

void CutToFill(GraphicMesh& mesh, Rect area, FillMethod method, float amount) {
  const GraphicMesh whole = std::exchange(mesh, {.texture = mesh.texture});

  const auto keepLinear = [&](Vec2 growth) {
    // For Right at 0.25, on an area from x = 0 to 100, the line stands at 50 + 100 * -0.25 = 25
    // and the side to its left is kept.
    AddPartWithin({{area.Center() + growth * area.Size() * (amount - 0.5f), -growth}}, whole, mesh);
  };
  // A sector of more than half a turn is not convex, so it is taken in two halves.
  const auto keepRadial = [&](float sense) {
    const auto ahead = [&](float turns) {
      const float angle = turns * 2 * std::numbers::pi_v<float>;
      // Turns count from straight up. Dividing by the size measures in shares of the area, so an
      // eighth of a turn points at a corner even when the area is not square.
      return Vec2(sense * std::cos(angle), -std::sin(angle)) / area.Size();
    };
    for (const float from : {0.0f, 0.5f}) {
      const float to = glm::min(amount, from + 0.5f);
      // Without this test, a clockwise amount of 0.25 would also add the upper left quarter, from
      // the second half.
      if (to > from) AddPartWithin({{area.Center(), ahead(from)}, {area.Center(), -ahead(to)}}, whole, mesh);
    }
  };

  switch (method) {
    case FillMethod::Right: return keepLinear({1, 0});
    case FillMethod::Left: return keepLinear({-1, 0});
    case FillMethod::Up: return keepLinear({0, 1});
    case FillMethod::Down: return keepLinear({0, -1});
    case FillMethod::Clockwise: return keepRadial(1);
    case FillMethod::CounterClockwise: return keepRadial(-1);
  }
}

}  // namespace engine
