#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/frame.h"
#include "engine/graphics/mesh.h"

namespace engine {

/// Paints the shadows of a frame onto a grid that lies on the ground. Doing this here is far cheaper than drawing the
/// scene a second time, and shadows that overlap merge instead of adding up to black.
class ShadowMap {
public:
  struct Layout {
    /// The way the sunlight travels; downwards.
    Vec3 sunDirection{0, -1, 0};
    float groundHeight = 0;
    Rect area;

    bool operator==(const Layout&) const = default;
  };

  void Begin(const Layout& layout);
  /// The mesh must live until `Finish`. `opacity` weakens a blob.
  void Add(const Mesh& mesh, const Mat4& placement, float opacity);
  /// Valid until the next `Begin`.
  GroundShadows Finish();

private:
  /// An ellipse in cells, given by the symmetric matrix whose eigenvalues are its squared radii.
  struct Blob {
    Vec2 center;
    float xx, xy, yy;
    float strength;
  };

  struct Outline {
    const Mesh* mesh;
    std::shared_ptr<const char> identity;
    Mat4 placement;

    bool operator==(const Outline&) const = default;
  };

  /// Where the sun carries an offset in the world to, in cells.
  Vec2 Project(Vec3 offset) const { return (Vec2(offset.x, offset.z) + _slant * offset.y) * _cellsPerUnit; }
  void AddBlob(const Bounds& bounds, const Mat4& placement, float opacity);
  void PaintOutlines();
  void Paint(const Outline& outline);
  void Paint(const Blob& blob);

  Layout _layout;
  Vec3 _origin{0};
  Vec2 _slant{0};
  Vec2 _cellsPerUnit{0};
  std::vector<Blob> _blobs;
  std::vector<Outline> _outlines;
  /// What `_outlineCells` shows. They are painted again only when this changes.
  std::vector<Outline> _paintedOutlines;
  std::vector<std::uint8_t> _outlineCells;
  std::vector<std::uint8_t> _cells;
};

}  // namespace engine
