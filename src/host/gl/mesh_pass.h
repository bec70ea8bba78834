#pragma once

#include <span>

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

  void DrawInPortions(const MeshCopy& copy, engine::Mesh::Slot slot, std::span<const engine::MeshInstance> instances);

  /// How many triangles are drawn between flushes.
  std::size_t _portion;
  std::size_t _unflushed = 0;
  std::size_t _drawCalls = 0;
  GlProgram _plain;
  GlProgram _shadowed;
  GlBuffer _scene;
  GlTexture _shadows;
  int _shadowSide = 0;
  bool _hasShadows = false;
  GlCache<MeshCopy> _meshes;
};

}  // namespace host
