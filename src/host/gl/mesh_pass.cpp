/*
 * Draws mesh batches by one of two paths that share their shader sources. `Begin` fills the
 * uniform block and the shadow texture and must come before `Draw`, which picks a program for each
 * batch. Small boxes are placed and culled on the processor and gathered into one mesh; other
 * meshes are drawn instanced from cached buffers. Both paths report to `CountDraw`, and the
 * unflushed triangles it adds up decide how large the next draw may be.
 */
#include "host/gl/mesh_pass.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string>

namespace host {

using namespace engine;

namespace {

/// The shaders' `Scene` block.
struct SceneBlock {
  Mat4 viewProjection;
  // Order and types must match `SceneDeclaration`. `ground` holds the block's two closing floats,
  // and its last two numbers are padding, as std140 rounds the block up to a multiple of 16 bytes.
  Vec4 eye, toSun, sunColor, skyColor, bounceColor, shadowColor, shadowArea, ground;
};

constexpr std::string_view SceneDeclaration = R"(
layout(std140) uniform Scene {
  mat4 viewProjection;
  vec4 eye, toSun, sunColor, skyColor, bounceColor, shadowColor, shadowArea;
  float groundHeight, shadowReach;
};)";

// `vec4 * rows` takes one dot product for each row of the placement. Dividing a normal by the
// squared scale first gives the direction of the inverse transpose without an inverse, for
// placements that turn and scale: with x stretched by 2, the normal's x is divided by 4 and then
// doubled, which leaves a half. `shadowSpot.z` is at least 1 up to one reach above the ground and
// falls to 0 at two. The highlight ends as a sixteenth power.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colorAndGlow;
layout(location = 3) in mat3x4 rows;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec2 glowAndGloss;
out vec4 color;
#ifdef SHADOWED
out vec3 shadowSpot;
#endif

void main() {
  vec3 world = vec4(position, 1.0) * rows;
  gl_Position = viewProjection * vec4(world, 1.0);

  vec3 scaleSquared = (rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]).xyz;
  vec3 facing = normalize(vec4(normal / max(scaleSquared, 1e-12), 0.0) * rows);
  vec3 toEye = normalize(eye.xyz - world);

  // The sun wraps a little way round, so that no side of a toy is dull.
  float sun = max(dot(facing, toSun.xyz) * 0.85 + 0.15, 0.0);
  vec3 light = mix(bounceColor.rgb, skyColor.rgb, facing.y * 0.5 + 0.5) + sunColor.rgb * sun;
  vec3 paint = colorAndGlow.rgb * tint.rgb;
  vec3 lit = paint * light;

#ifdef SHADOWED
  float height = world.y - groundHeight;
  vec2 onGround = world.xz - toSun.xz * (height / toSun.y);
  shadowSpot = vec3((onGround - shadowArea.xy) / shadowArea.zw, 2.0 - height / shadowReach);
#endif

  // Level surfaces get no sheen: across the large triangles of a floor it would show as creases.
  float gloss = glowAndGloss.y * min((1.0 - facing.y) * 40.0, 1.0);
  float highlight = max(dot(facing, normalize(toSun.xyz + toEye)), 0.0);
  highlight *= highlight;
  highlight *= highlight;
  highlight *= highlight;
  float rim = 1.0 - abs(dot(facing, toEye));
  lit += gloss * (sunColor.rgb * (1.4 * highlight * highlight) + skyColor.rgb * (0.5 * rim * rim * rim));

  color = vec4(mix(lit, paint, max(colorAndGlow.a, glowAndGloss.x)), 1.0) * tint.a;
})";

// The shadow's strength is clamped here and not at the vertices, so that the fade stays even
// across a triangle that reaches beyond its limits.
constexpr std::string_view FragmentShader = R"(
in vec4 color;
out vec4 result;
#ifdef SHADOWED
uniform sampler2D shadows;
in vec3 shadowSpot;
#endif

void main() {
  result = color;
#ifdef SHADOWED
  float shadow = texture(shadows, shadowSpot.xy).r * clamp(shadowSpot.z, 0.0, 1.0);
  result.rgb *= mix(vec3(1.0), shadowColor.rgb, shadow);
#endif
})";

GlProgram MeshProgram(std::string_view definitions) {
  const std::string start = std::string(definitions) + std::string(SceneDeclaration);
  return {start + std::string(VertexShader), start + std::string(FragmentShader)};
}

/// Mesa's software renderer sets triangles up on the calling thread, and its other threads only begin to fill them at a
/// flush. Flushing now and then lets both work at once, which hides most of what smooth edges cost.
std::size_t TrianglesBetweenFlushes() {
  const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return driver.starts_with("llvmpipe") ? 12'000 : std::numeric_limits<std::uint32_t>::max();
}

/// The most that the twelve triangles of a box can have.
constexpr std::size_t BoxCorners = 36;

}  // namespace

MeshPass::MeshCopy::MeshCopy(const Mesh& mesh) {
  // Bound first, because the layout records the index buffer and, for each attribute, the vertex
  // buffer that is bound when the attribute is set.
  glBindVertexArray(layout);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.Indices(), GL_STATIC_DRAW);
  Upload(GL_ARRAY_BUFFER, vertices, mesh.Vertices(), GL_STATIC_DRAW);
  SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
  SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, colorAndGlow));

  glBindBuffer(GL_ARRAY_BUFFER, instances);
  // A `mat3x4` input takes three locations, here 3 to 5. The offsets count from 0, so the rows
  // have to stay the first member of `MeshInstance`.
  for (GLuint row = 0; row < 3; ++row) SetAttribute(3 + row, 4, GL_FLOAT, sizeof(MeshInstance), row * sizeof(Vec4), 1);
  SetAttribute(6, 4, GL_UNSIGNED_BYTE, sizeof(MeshInstance), offsetof(MeshInstance, color), 1);
  SetAttribute(7, 2, GL_FLOAT, sizeof(MeshInstance), offsetof(MeshInstance, glow), 1);
}

MeshPass::MeshPass()
    : _portion(TrianglesBetweenFlushes()), _plain(MeshProgram("")), _shadowed(MeshProgram("#define SHADOWED\n")) {
  glBindTexture(GL_TEXTURE_2D, _shadows);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);

  // The rows of the placement are left to their constant values, which `DrawPlacedCorners` sets.
  glBindVertexArray(_placedLayout);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _placedIndices);
  glBindBuffer(GL_ARRAY_BUFFER, _placedVertices);
  SetAttribute(0, 3, GL_FLOAT, sizeof(PlacedCorner), offsetof(PlacedCorner, position));
  SetAttribute(1, 3, GL_FLOAT, sizeof(PlacedCorner), offsetof(PlacedCorner, normal));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(PlacedCorner), offsetof(PlacedCorner, colorAndGlow));
  SetAttribute(6, 4, GL_UNSIGNED_BYTE, sizeof(PlacedCorner), offsetof(PlacedCorner, tint));
  SetAttribute(7, 2, GL_FLOAT, sizeof(PlacedCorner), offsetof(PlacedCorner, glow));
}

void MeshPass::Begin(const Frame& frame) {
  const Lighting& light = frame.lighting;
  const GroundShadows& shadows = frame.shadows;
  const std::array block{SceneBlock{frame.viewProjection, Vec4(frame.eye, 1), Vec4(-light.direction, 0),
                                    light.sunColor.ToVec4(), light.skyColor.ToVec4(), light.bounceColor.ToVec4(),
                                    light.shadowColor.ToVec4(), shadows.area,
                                    Vec4(shadows.groundHeight, GroundShadows::Reach, 0, 0)}};
  // Kept for `DrawPlacedBoxes`, which projects corners itself to find the sides turned away.
  _viewProjection = frame.viewProjection;
  Upload(GL_UNIFORM_BUFFER, _scene, block, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, _scene);

  _unflushed = _drawCalls = 0;
  _hasShadows = !shadows.cells.empty();
  if (!_hasShadows) return;
  glBindTexture(GL_TEXTURE_2D, _shadows);
  // `exchange` stores the new side and yields the old one, so storage is allocated only when the
  // size changes; otherwise the cells are just overwritten.
  if (std::exchange(_shadowSide, shadows.side) != shadows.side) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _shadowSide, _shadowSide, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _shadowSide, _shadowSide, GL_RED, GL_UNSIGNED_BYTE, shadows.cells.data());
}

void MeshPass::Draw(std::span<const MeshBatch> batches) {
  glBindTexture(GL_TEXTURE_2D, _shadows);
  for (const MeshBatch& batch : batches) {
    (_hasShadows && batch.mesh->ReceivesShadows() ? _shadowed : _plain).Use();
    // `DrawPlacedBoxes` works in fixed arrays of `BoxCorners` entries, so a box with more vertices
    // has to take the instanced path.
    if (batch.mesh->IsBox() && batch.mesh->Vertices().size() <= BoxCorners) {
      DrawPlacedBoxes(*batch.mesh, batch.instances);
      continue;
    }
    const MeshCopy& copy = _meshes[*batch.mesh];
    glBindVertexArray(copy.layout);
    DrawInPortions(copy, batch.mesh->Slots()[batch.slot], batch.instances);
  }
}

void MeshPass::DrawInPortions(const MeshCopy& copy, Mesh::Slot slot, std::span<const MeshInstance> instances) {
  const std::size_t trianglesEach = slot.indexCount / 3;
  while (!instances.empty()) {
    // The added 1 lets the portion be reached: with a portion of 12,000, 5,000 unflushed and 500
    // to a copy, 15 copies go out, which makes 12,500 and brings on a flush. The subtraction
    // cannot wrap, as `CountDraw` leaves `_unflushed` below `_portion`.
    const std::size_t count = std::min(instances.size(), (_portion - _unflushed) / trianglesEach + 1);
    Upload(GL_ARRAY_BUFFER, copy.instances, instances.first(count), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(slot.indexCount), GL_UNSIGNED_INT,
                            BufferOffset(slot.firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(count));
    instances = instances.subspan(count);
    CountDraw(count * trianglesEach);
  }
}

void MeshPass::DrawPlacedBoxes(const Mesh& box, std::span<const MeshInstance> instances) {
  const std::span<const MeshVertex> vertices = box.Vertices();
  const std::span<const std::uint32_t> indices = box.Indices();
  std::array<Vec4, BoxCorners> onScreen{};
  std::array<std::uint32_t, BoxCorners> placed{};

  for (const MeshInstance& instance : instances) {
    const glm::mat3x4 rows(instance.rows[0], instance.rows[1], instance.rows[2]);
    // As the vertex shader turns the normals of a copy, so that the light comes out the same.
    const Vec3 scaleSquared = glm::max(Vec3(rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]), 1e-12f);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      onScreen[i] = _viewProjection * Vec4(Vec4(vertices[i].position, 1) * rows, 1);
    }
    // Maps each vertex of the box to its place in `_corners`, where the largest value means not
    // added yet. It starts afresh for each copy, whose corners have their own position and tint.
    placed.fill(std::numeric_limits<std::uint32_t>::max());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec4 a = onScreen[indices[i]], b = onScreen[indices[i + 1]], c = onScreen[indices[i + 2]];
      // Where a corner lies behind the eye, clipping decides; elsewhere the turn of the corners on the screen does, as
      // for the renderer. Only sides turned plainly away are left out.
      if (a.w > 0 && b.w > 0 && c.w > 0) {
        const Vec2 p = Vec2(a) / a.w, q = Vec2(b) / b.w, r = Vec2(c) / c.w;
        // Twice the signed area on the screen, positive for a counter-clockwise turn: (0,0),
        // (1,0), (0,1) gives 1 and is kept, and with the last two swapped it gives -1 and is
        // skipped. The margin keeps sides seen edge on.
        if ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x) < -1e-9f) continue;
      }
      for (std::size_t corner = i; corner < i + 3; ++corner) {
        std::uint32_t& index = placed[indices[corner]];
        if (index == std::numeric_limits<std::uint32_t>::max()) {
          const MeshVertex& vertex = vertices[indices[corner]];
          index = static_cast<std::uint32_t>(_corners.size());
          _corners.push_back({Vec4(vertex.position, 1) * rows, Vec4(vertex.normal / scaleSquared, 0) * rows,
                              vertex.colorAndGlow, instance.color, instance.glow, instance.gloss});
        }
        _cornerIndices.push_back(index);
      }
    }
    // Checked after each whole copy, so a draw passes the portion by fewer triangles than one box
    // has.
    if (_cornerIndices.size() / 3 + _unflushed >= _portion) DrawPlacedCorners();
  }
  // The rest must go out before the next batch, which may use the other program.
  DrawPlacedCorners();
}

void MeshPass::DrawPlacedCorners() {
  if (_cornerIndices.empty()) return;
  glBindVertexArray(_placedLayout);
  // The corners are in the world already, so the rows are those of the identity, under which the
  // shader leaves positions and normals as they are. These values belong to the context and not to
  // the layout.
  glVertexAttrib4f(3, 1, 0, 0, 0);
  glVertexAttrib4f(4, 0, 1, 0, 0);
  glVertexAttrib4f(5, 0, 0, 1, 0);
  Upload(GL_ARRAY_BUFFER, _placedVertices, _corners, GL_STREAM_DRAW);
  Upload(GL_ELEMENT_ARRAY_BUFFER, _placedIndices, _cornerIndices, GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_cornerIndices.size()), GL_UNSIGNED_INT, nullptr);
  CountDraw(_cornerIndices.size() / 3);
  // Both lists are emptied together, since the next indices count from the start of `_corners`.
  _corners.clear();
  _cornerIndices.clear();
}

void MeshPass::CountDraw(std::size_t triangles) {
  ++_drawCalls;
  _unflushed += triangles;
  if (_unflushed >= _portion) {
    glFlush();
    _unflushed = 0;
  }
}

}  // namespace host
