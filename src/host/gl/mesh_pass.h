#pragma once

#include <span>
#include <vector>

#include "engine/graphics/frame.h"
#include "engine/graphics/mesh.h"
#include "host/gl/gl_objects.h"

namespace host {

/// Draws lit, instanced meshes. Light is worked out at the vertices, which leaves a software renderer next to nothing
/// to do for each pixel.
class MeshPass {
public:
  MeshPass();

  /// Takes over the frame's camera, light and shadows, for the draws that follow.
  void Begin(const engine::Frame& frame);
  void Draw(std::span<const engine::MeshBatch> batches);
  /// Since `Begin`. A large batch may take several.
  std::size_t DrawCalls() const { return _drawCalls; }
  void Sweep() { _meshes.Sweep(); }

private:
  struct MeshCopy {
    explicit MeshCopy(const engine::Mesh& mesh);

    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    GlBuffer instances;
  };

  /// A corner of a box that is placed in the world already, with its copy's colour and light.
  struct PlacedCorner {
    engine::Vec3 position;
    engine::Vec3 normal;
    engine::Pixel colorAndGlow;
    engine::Pixel tint;
    float glow;
    float gloss;
  };

  void DrawInPortions(const MeshCopy& copy, engine::Mesh::Slot slot, std::span<const engine::MeshInstance> instances);
  /// Draws the copies of a box as one mesh in the world, of only the sides that face the eye. To a software renderer
  /// each copy costs as much as a handful of triangles, and each side turned away almost as much as one that shows.
  void DrawPlacedBoxes(const engine::Mesh& box, std::span<const engine::MeshInstance> instances);
  void DrawPlacedCorners();
  /// Ends a draw, and flushes when enough triangles have gathered.
  void CountDraw(std::size_t triangles);

  /// How many triangles are drawn between flushes.
  std::size_t _portion;
  std::size_t _unflushed = 0;
  std::size_t _drawCalls = 0;
  engine::Mat4 _viewProjection{1};
  GlProgram _plain;
  GlProgram _shadowed;
  GlBuffer _scene;
  GlTexture _shadows;
  int _shadowSide = 0;
  bool _hasShadows = false;
  GlCache<MeshCopy> _meshes;
  GlVertexArray _placedLayout;
  GlBuffer _placedVertices;
  GlBuffer _placedIndices;
  std::vector<PlacedCorner> _corners;
  std::vector<std::uint32_t> _cornerIndices;
};

}  // namespace host
