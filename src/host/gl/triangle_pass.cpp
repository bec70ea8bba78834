/*
 * Draws each batch from its own vertices and indices, as the picture's texel times the colour of
 * the corners. The constructor fixes the vertex layout once; `Draw` then refills the same two
 * buffers for one batch after another, in the order given. A batch without a texture gets the
 * white one from `GlTextures`, which leaves its plain colour.
 */
#include "host/gl/triangle_pass.h"

#include <cstddef>

namespace host {

using namespace engine;

namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform mat4 toClipSpace;
out vec2 uv;
out vec4 color;

void main() {
  uv = cornerUv;
  color = cornerColor;
  gl_Position = toClipSpace * vec4(position, 1.0);
})";

// The bias prefers the sharper of two mipmaps.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;

void main() { result = texture(picture, uv, -0.3) * color; })";

}  // namespace

// `_program` is declared before `_toClipSpace`, so it is ready when the uniform is looked up.
TrianglePass::TrianglePass() : _program(VertexShader, FragmentShader), _toClipSpace(_program.Uniform("toClipSpace")) {
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void TrianglePass::Draw(std::span<const TriangleBatch> batches, const Mat4& toClipSpace, GlTextures& textures) {
  _program.Use();
  glUniformMatrix4fv(_toClipSpace, 1, GL_FALSE, &toClipSpace[0][0]);
  glBindVertexArray(_layout);
  for (const TriangleBatch& batch : batches) {
    if (batch.indices.empty()) continue;
    textures.Bind(batch.texture);
    Upload(GL_ARRAY_BUFFER, _vertices, batch.vertices, GL_STREAM_DRAW);
    // The constructor leaves the index buffer out of the layout. It joins here, which is why
    // `_layout` has to be bound before the loop.
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, batch.indices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
  }
}

}  // namespace host
