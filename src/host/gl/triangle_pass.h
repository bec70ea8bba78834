#pragma once

#include <span>

#include "engine/graphics/frame.h"
#include "host/gl/gl_objects.h"
#include "host/gl/gl_textures.h"

namespace host {

/// Draws unlit textured triangles: the interface, particles and trails.
class TrianglePass {
public:
  TrianglePass();

  void Draw(std::span<const engine::TriangleBatch> batches, const engine::Mat4& toClipSpace, GlTextures& textures);

private:
  GlProgram _program;
  GLint _toClipSpace;
  GlVertexArray _layout;
  GlBuffer _vertices;
  GlBuffer _indices;
};

}  // namespace host
