#include "engine/graphics/shadow_map.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int Side = 512;
/// The border stays clear, also after softening, because the renderer stretches it over the ground beyond.
constexpr int Margin = 5;
constexpr std::uint8_t FullShade = 225;
constexpr float BlobStrength = 0.85f;
/// How far a blob's soft edge reaches beyond its mesh, as a factor and as a distance.
constexpr float BlobSpread = 1.4f;
constexpr float BlobHalo = 0.5f;

/// The cells whose centres lie between two coordinates; none when `last` is below `first`.
struct Span {
  Span(float from, float to)
      : first(static_cast<int>(std::fmin(std::fmax(from + 0.5f, Margin), Side))),
        last(static_cast<int>(std::fmin(std::fmax(to + 0.5f, 0), Side - Margin)) - 1) {}

  int first, last;
};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Fills a triangle that faces the sun. Those that face away cover the same cells.
void FillIfSunlit(std::vector<std::uint8_t>& cells, Vec2 a, Vec2 b, Vec2 c) {
  if (Cross(b - a, c - a) >= 0) return;
  const Span columns(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}));
  const Span rows(std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}));
  for (int y = rows.first; y <= rows.last; ++y) {
    for (int x = columns.first; x <= columns.last; ++x) {
      const Vec2 cell = Vec2(x, y) + 0.5f;
      if (Cross(b - a, cell - a) <= 0 && Cross(c - b, cell - b) <= 0 && Cross(a - c, cell - c) <= 0) {
        cells[y * Side + x] = FullShade;
      }
    }
  }
}

/// Blurs along rows (a `step` of 1) or columns (a `step` of `Side`).
void Soften(const std::uint8_t* __restrict from, std::uint8_t* __restrict to, int step) {
  for (int i = 2 * Side; i < (Side - 2) * Side; ++i) {
    const int near = from[i - step] + from[i + step], far = from[i - 2 * step] + from[i + 2 * step];
    to[i] = static_cast<std::uint8_t>((4 * from[i] + 4 * near + 2 * far) / 16);
  }
}

}  // namespace

void ShadowMap::Begin(const Layout& layout) {
  if (layout != _layout) _outlineCells.clear();
  _layout = layout;
  _origin = {layout.area.x, layout.groundHeight, layout.area.y};
  _slant = Vec2(layout.sunDirection.x, layout.sunDirection.z) / -layout.sunDirection.y;
  _cellsPerUnit = Vec2(Side) / layout.area.Size();
  _blobs.clear();
  _outlines.clear();
}

void ShadowMap::Add(const Mesh& mesh, const Mat4& placement, float opacity) {
  if (mesh.Shadow() == ShadowKind::Blob) AddBlob(mesh.ShadowBounds(), placement, opacity);
  if (mesh.Shadow() == ShadowKind::Outline) _outlines.push_back({&mesh, mesh.Identity(), placement});
}

GroundShadows ShadowMap::Finish() {
  if (_blobs.empty() && _outlines.empty()) return {};
  if (_outlineCells.empty() || _outlines != _paintedOutlines) PaintOutlines();
  _cells = _outlineCells;
  for (const Blob& blob : _blobs) Paint(blob);
  return {_cells, Side, Vec4(_layout.area.Min(), _layout.area.Size()), _layout.groundHeight};
}

void ShadowMap::AddBlob(const Bounds& bounds, const Mat4& placement, float opacity) {
  Vec3 center = Vec3(placement * Vec4(bounds.center, 1)) - _origin;
  // A blob smaller than a cell would flicker as it moves.
  const Vec2 least = glm::max(_cellsPerUnit * BlobHalo, 1.0f);
  Blob blob{.xx = least.x * least.x, .xy = 0, .yy = least.y * least.y};
  float halfHeight = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 radius = Vec3(placement[axis]) * bounds.halfSize[axis];
    const Vec2 onGround = Project(radius) * BlobSpread;
    blob.xx += onGround.x * onGround.x;
    blob.xy += onGround.x * onGround.y;
    blob.yy += onGround.y * onGround.y;
    halfHeight += std::abs(radius.y);
  }
  const float aboveGround = center.y + halfHeight;
  if (aboveGround <= 0 || halfHeight == 0) return;

  // By the height of its underside, so that what stands on the ground has its shadow all around its foot.
  center.y = std::max(center.y - halfHeight, 0.0f);
  blob.center = Project(center);
  blob.strength = BlobStrength * std::min(opacity, 1.0f) * std::min(aboveGround / halfHeight, 1.0f);
  _blobs.push_back(blob);
}

void ShadowMap::PaintOutlines() {
  _outlineCells.assign(Side * Side, 0);
  for (const Outline& outline : _outlines) Paint(outline);
  _paintedOutlines = _outlines;

  _cells.assign(Side * Side, 0);
  Soften(_outlineCells.data(), _cells.data(), 1);
  Soften(_cells.data(), _outlineCells.data(), Side);
}

void ShadowMap::Paint(const Outline& outline) {
  std::vector<Vec3> spotsAndHeights;
  spotsAndHeights.reserve(outline.mesh->Vertices().size());
  for (const MeshVertex& vertex : outline.mesh->Vertices()) {
    Vec3 offset = Vec3(outline.placement * Vec4(vertex.position, 1)) - _origin;
    offset.y = std::max(offset.y, 0.0f);
    spotsAndHeights.emplace_back(Project(offset), offset.y);
  }
  for (const MeshTriangle& triangle : outline.mesh->Triangles()) {
    const auto [a, b, c] = triangle.corners;
    const float top = std::max({spotsAndHeights[a].z, spotsAndHeights[b].z, spotsAndHeights[c].z});
    if (triangle.castsShadow && top > GroundShadows::Reach) {
      FillIfSunlit(_outlineCells, spotsAndHeights[a], spotsAndHeights[b], spotsAndHeights[c]);
    }
  }
}

void ShadowMap::Paint(const Blob& blob) {
  const Vec2 reach(std::sqrt(blob.xx), std::sqrt(blob.yy));
  const Span columns(blob.center.x - reach.x, blob.center.x + reach.x);
  const Span rows(blob.center.y - reach.y, blob.center.y + reach.y);
  if (columns.last < columns.first || rows.last < rows.first) return;
  // Under a pile, most blobs fall where the shadow is whole already.
  const auto isFull = [&](int x, int y) { return _cells[y * Side + x] == FullShade; };
  const int middleX = (columns.first + columns.last) / 2, middleY = (rows.first + rows.last) / 2;
  if (isFull(middleX, middleY) && isFull(columns.first, middleY) && isFull(columns.last, middleY) &&
      isFull(middleX, rows.first) && isFull(middleX, rows.last)) {
    return;
  }

  const float inverse = 1 / (blob.xx * blob.yy - blob.xy * blob.xy);
  const float xx = blob.yy * inverse, xy = -2 * blob.xy * inverse, yy = blob.xx * inverse;

  for (int y = rows.first; y <= rows.last; ++y) {
    std::uint8_t* row = &_cells[y * Side];
    const float dy = static_cast<float>(y) + 0.5f - blob.center.y;
    for (int x = columns.first; x <= columns.last; ++x) {
      if (row[x] == FullShade) continue;
      const float dx = static_cast<float>(x) + 0.5f - blob.center.x;
      const float depth = std::max(1 - (xx * dx * dx + xy * dx * dy + yy * dy * dy), 0.0f);
      const float shade = blob.strength * depth * depth * (3 - 2 * depth);
      row[x] = std::min<int>(row[x] + static_cast<int>(shade * static_cast<float>(255 - row[x])), FullShade);
    }
  }
}

}  // namespace engine
