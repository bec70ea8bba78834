/*
 * Gathers the triangles that widgets lay on the screen and measures how many pixels keep two such
 * collections apart. Add only stores triangles in screen coordinates and widens the bounds round
 * them; nothing is filled until AirTo asks. AirTo cuts each side to what lies near the other,
 * DrawnWithin fills that part and turns it into runs for each row, and StepsBetween compares the
 * runs of two rows. Triangles keep plain pointers to their textures and read them only when
 * filled, so the textures must still live, with the same layout, when AirTo is called.
 */
#include "playtest/drawn_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/state.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/interface.h"

using namespace engine;

namespace playtest {
namespace {

/// The least alpha that a player sees.
constexpr float Seen = 16 / 255.0f;

// Twice the signed area of the triangle between two vectors. The sign depends on the winding,
// which cancels out where DrawnWithin divides one such area by another.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A whole number of pixels between two bounds, for a coordinate that may lie far off the screen; what is not a number
/// counts as the lower bound.
int Clamped(float pixels, int low, int high) {
  // The bounds are checked before the cast, because converting a float beyond the range of int is
  // undefined. With bounds 0 and 540, 1e12 gives 540 and -3.5 gives 0.
  return pixels >= float(low) ? (pixels <= float(high) ? static_cast<int>(pixels) : high) : low;
}

/// The alpha of a picture at a point, filtered between its four nearest pixels and clamped at its edges, as the
/// renderer samples it.
float AlphaAt(const Picture& pixels, Vec2 uv) {
  // The middles of pixels lie at halves, so 0.5 is taken off: in a picture 4 pixels wide, u = 0.5
  // becomes 1.5, halfway between pixels 1 and 2.
  const Vec2 at = uv * Vec2(pixels.Width(), pixels.Height()) - 0.5f;
  const Vec2 low = glm::floor(at), share = at - low;
  const int x = static_cast<int>(low.x), y = static_cast<int>(low.y);
  // At u = 0 the neighbours are -1 and 0, and both become pixel 0. The picture must not be empty,
  // which DrawnWithin checks before it samples.
  const int left = std::clamp(x, 0, pixels.Width() - 1), right = std::clamp(x + 1, 0, pixels.Width() - 1);
  const int bottom = std::clamp(y, 0, pixels.Height() - 1), top = std::clamp(y + 1, 0, pixels.Height() - 1);
  const float below = glm::mix(float(pixels.At(left, bottom).a), float(pixels.At(right, bottom).a), share.x);
  const float above = glm::mix(float(pixels.At(left, top).a), float(pixels.At(right, top).a), share.x);
  return glm::mix(below, above, share.y) / 255;
}

}  // namespace

// Walks both lists at once and drops the run that ends first, since later runs of the other list
// lie farther from it. If either list is empty the result is the largest int, which never wins the
// minimum in AirTo.
int DrawnPixels::StepsBetween(const std::vector<Run>& a, const std::vector<Run>& b) {
  int steps = std::numeric_limits<int>::max();
  for (auto one = a.begin(), other = b.begin(); one != a.end() && other != b.end();) {
    if (one->end <= other->first) {
      // `end` is one past the last pixel: runs 0 to 3 and 5 to 8 are 5 - 2 = 3 steps apart, and
      // runs that touch are 1 step apart.
      steps = std::min(steps, other->first - (one->end - 1));
      ++one;
    } else if (other->end <= one->first) {
      steps = std::min(steps, one->first - (other->end - 1));
      ++other;
    } else {
      return 0;
    }
  }
  return steps;
}

// Null outside the box, so that AirTo can look above and below without checking the edges itself.
const std::vector<DrawnPixels::Run>* DrawnPixels::Drawing::Row(int y) const {
  return y >= box.min.y && y < box.end.y ? &rows[std::size_t(y - box.min.y)] : nullptr;
}

void DrawnPixels::Add(const ShownWidget& shown) {
  const PlacedMesh placed = PlaceWidget(shown, Canvas::ScaleFactor());
  if (!placed.mesh) return;
  const GraphicMesh& mesh = *placed.mesh;
  // A mesh that names no texture is drawn from the shared atlas.
  const Texture* texture = mesh.texture ? mesh.texture : &State<Atlas>().GetTexture();
  const auto& [origin, right, up] = placed.placement;
  const auto corner = [&](std::uint32_t index) {
    const GraphicMesh::Corner& corner = mesh.vertices[index];
    const Vec3 position = origin + right * corner.position.x + up * corner.position.y;
    return Corner{Vec2(position), corner.uv, corner.color.a * placed.alpha};
  };
  const Size2 screen = Interface::ScreenSize();
  for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    const Triangle triangle{
        {corner(mesh.indices[first]), corner(mesh.indices[first + 1]), corner(mesh.indices[first + 2])}, texture};
    const auto& [a, b, c] = triangle.corners;
    // What is drawn faintly everywhere, or not at all, leaves no pixel.
    if (std::max({a.alpha, b.alpha, c.alpha}) < Seen) continue;
    // A triangle without area covers nothing, and DrawnWithin would divide by that area.
    if (std::abs(Cross(b.position - a.position, c.position - a.position)) < 1e-6f) continue;
    const Vec2 low = glm::floor(glm::min(a.position, glm::min(b.position, c.position)));
    const Vec2 high = glm::ceil(glm::max(a.position, glm::max(b.position, c.position))) + 1.0f;
    const Box box{{Clamped(low.x, 0, screen.x), Clamped(low.y, 0, screen.y)},
                  {Clamped(high.x, 0, screen.x), Clamped(high.y, 0, screen.y)}};
    if (box.IsEmpty()) continue;
    // The first triangle sets the bounds alone; joined with the default box, they would always
    // reach to the corner at 0, 0. This must come before the push, which makes the list non-empty.
    _bounds = _triangles.empty() ? box : Box{glm::min(_bounds.min, box.min), glm::max(_bounds.end, box.end)};
    _triangles.push_back(triangle);
  }
}

// Marks one byte for each pixel of the box, then gathers the marks into runs. Alphas of
// overlapping triangles are not summed: a pixel counts once a single triangle reaches Seen there.
DrawnPixels::Drawing DrawnPixels::DrawnWithin(Box within) const {
  Drawing result{within, std::vector<std::vector<Run>>(std::size_t(std::max(within.end.y - within.min.y, 0)))};
  if (within.IsEmpty()) return result;
  const Size2 size = within.end - within.min;
  std::vector<std::uint8_t> drawn(std::size_t(size.x) * size.y);
  const auto rowAt = [&](int y) { return drawn.data() + std::size_t(y - within.min.y) * size.x - within.min.x; };

  for (const auto& [corners, texture] : _triangles) {
    const auto& [a, b, c] = corners;
    const Picture& pixels = texture->Pixels();
    if (pixels.Width() == 0 || pixels.Height() == 0) continue;
    const float area = Cross(b.position - a.position, c.position - a.position);
    const float bottom = std::min({a.position.y, b.position.y, c.position.y});
    const float top = std::max({a.position.y, b.position.y, c.position.y});
    const int firstRow = Clamped(std::floor(bottom), within.min.y, within.end.y);
    const int endRow = Clamped(std::ceil(top) + 1, within.min.y, within.end.y);
    for (int y = firstRow; y < endRow; ++y) {
      // A pixel is filled where its middle lies in the triangle: find where the row's middle line crosses it.
      const float middle = y + 0.5f;
      float from = std::numeric_limits<float>::max(), to = -from;
      for (const auto& [p, q] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
        const float lowY = std::min(p.position.y, q.position.y), highY = std::max(p.position.y, q.position.y);
        // A level edge is skipped, as it would divide by zero below; the other two edges supply
        // its ends.
        if (middle < lowY || middle > highY || lowY == highY) continue;
        const float x = glm::mix(p.position.x, q.position.x, (middle - p.position.y) / (q.position.y - p.position.y));
        from = std::min(from, x);
        to = std::max(to, x);
      }
      if (!(from <= to)) continue;
      // Keeps the columns whose middles lie in the span: 2.3 to 5.6 gives pixels 2 to 5, with
      // middles 2.5 to 5.5.
      const int first = Clamped(std::ceil(from - 0.5f), within.min.x, within.end.x);
      // The lower bound is one less than the box's, so that a span wholly to its left ends before
      // it begins and fills nothing.
      const int last = Clamped(std::floor(to - 0.5f), within.min.x - 1, within.end.x - 1);
      std::uint8_t* row = rowAt(y);
      for (int x = first; x <= last; ++x) {
        if (row[x]) continue;
        const Vec2 point(x + 0.5f, middle);
        // The weight of a corner is the area of the part opposite it over the whole. Rounding at
        // an edge can push it slightly below 0, hence the floor.
        const float wa = std::max(Cross(c.position - b.position, point - b.position) / area, 0.0f);
        const float wb = std::max(Cross(a.position - c.position, point - c.position) / area, 0.0f);
        const float wc = std::max(1 - wa - wb, 0.0f);
        const float alpha = wa * a.alpha + wb * b.alpha + wc * c.alpha;
        if (alpha >= Seen && alpha * AlphaAt(pixels, wa * a.uv + wb * b.uv + wc * c.uv) >= Seen) row[x] = 1;
      }
    }
  }

  for (int y = within.min.y; y < within.end.y; ++y) {
    const std::uint8_t* row = rowAt(y);
    std::vector<Run>& runs = result.rows[std::size_t(y - within.min.y)];
    for (int x = within.min.x; x < within.end.x;) {
      if (!row[x]) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < within.end.x && row[x]) ++x;
      // Runs come out from left to right with a gap between them, the order that StepsBetween
      // relies on.
      runs.push_back({first, x});
    }
  }
  return result;
}

int DrawnPixels::AirTo(const DrawnPixels& other, int most) const {
  if (_triangles.empty() || other._triangles.empty()) return most;
  // Only what lies that near the other can matter.
  const auto near = [most](const Box& one, const Box& other) {
    return Box{glm::max(one.min, other.min - (most + 1)), glm::min(one.end, other.end + (most + 1))};
  };
  const Box mine = near(_bounds, other._bounds), theirs = near(other._bounds, _bounds);
  if (mine.IsEmpty() || theirs.IsEmpty()) return most;
  const Drawing drawn = DrawnWithin(mine), otherDrawn = other.DrawnWithin(theirs);

  // A pixel `most` + 1 steps away leaves `most` between; a diagonal step counts as one.
  int nearest = most + 1;
  for (int y = mine.min.y; y < mine.end.y && nearest > 0; ++y) {
    const std::vector<Run>& row = *drawn.Row(y);
    if (row.empty()) continue;
    // Rows `across` apart are at least that many steps away, so rows at `nearest` or beyond cannot
    // improve it.
    for (int across = 0; across < nearest; ++across) {
      for (const int other : {y - across, y + across}) {
        if (const std::vector<Run>* theirRow = otherDrawn.Row(other)) {
          // As a diagonal step counts as one, the larger distance decides: 2 rows and 3 columns
          // away is 3 steps, which leaves 2 pixels between.
          nearest = std::min(nearest, std::max(across, StepsBetween(row, *theirRow)));
        }
      }
    }
  }
  return std::clamp(nearest - 1, 0, most);
}

}  // namespace playtest
