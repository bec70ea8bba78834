#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/picture.h"

namespace engine {

class Material;
class Mesh;
class Texture;

/// A corner of an unlit, blended triangle.
struct Vertex {
  Vec3 position{0};
  /// (0, 0) is the bottom left of the texture and (1, 1) its top right.
  Vec2 uv{0};
  /// Premultiplied (see `Premultiplied`); multiplies the texture. With an alpha of 0 the colour is added as light.
  Pixel color;
};

/// Triangles that share a texture: one draw. Both sides are drawn, in the order given. The vertices and indices belong
/// to whoever made the batch, who keeps them from frame to frame while nothing changes.
struct TriangleBatch {
  /// Plain white when absent.
  const Texture* texture = nullptr;
  std::span<const Vertex> vertices;
  std::span<const std::uint32_t> indices;
};

/// One copy of a mesh.
struct MeshInstance {
  /// The top three rows of the matrix from the mesh's space to the world's.
  std::array<Vec4, 3> rows;
  /// Multiplies the mesh's colours; not premultiplied.
  Pixel color;
  float glow = 0;
  float gloss = 0;
};

/// Copies of the triangles in one slot of a mesh: one draw.
struct MeshBatch {
  const Mesh* mesh = nullptr;
  int slot = 0;
  std::span<const MeshInstance> instances;
};

/// One sun, and ambient light that comes from the sky above and bounces from the ground below.
struct Lighting {
  /// The way the sunlight travels; of length 1 and downwards.
  Vec3 direction = glm::normalize(Vec3(-0.42f, -0.84f, 0.34f));
  Color sunColor{0.42f, 0.37f, 0.26f, 1};
  Color skyColor{0.65f, 0.69f, 0.78f, 1};
  Color bounceColor{0.70f, 0.65f, 0.66f, 1};
  /// What a full shadow multiplies the ground by.
  Color shadowColor{0.69f, 0.68f, 0.79f, 1};
};

/// How much of the sun is hidden from each spot of the ground, from 0 to 255.
struct GroundShadows {
  /// Shadows are whole on surfaces up to this far above the ground, and fade out over as much again.
  static constexpr float Reach = 0.3f;

  /// `side` rows of `side` cells, with x along a row and z from row to row. Empty when there are no shadows.
  std::span<const std::uint8_t> cells;
  int side = 0;
  /// The x, z, width and depth of the ground that the cells cover.
  Vec4 area{0, 0, 1, 1};
  float groundHeight = 0;
};

/// All that a renderer needs for one picture, in the order in which it is drawn. A frame owns nothing: what it points
/// at stays alive and unchanged until it has been drawn.
struct Frame {
  /// In pixels.
  int width = 0;
  int height = 0;

  Color background{0, 0, 0, 1};
  Mat4 viewProjection{1};
  /// The camera's place and axes in the world. Up and right are those of the screen.
  Vec3 eye{0};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};

  Lighting lighting;
  GroundShadows shadows;

  std::vector<MeshBatch> solidMeshes;
  std::vector<MeshBatch> fadedMeshes;
  /// In world space, hidden by solid meshes in front of them: trails, particles, text in the scene.
  std::vector<TriangleBatch> worldTriangles;
  /// The picture so far is drawn through each of these in turn.
  std::vector<const Material*> effects;
  /// The interface: x and y in pixels from the bottom left. Pack sprites into an atlas to keep these few.
  std::vector<TriangleBatch> overlay;

  std::size_t DrawCalls() const {
    return solidMeshes.size() + fadedMeshes.size() + worldTriangles.size() + effects.size() + overlay.size();
  }
};

}  // namespace engine
