#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/graphics/gpu_resource.h"
#include "engine/graphics/picture.h"

namespace engine {

template <class T>
class TypeBuilder;

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0};
  /// In place of alpha: how far the vertex shows its colour as it is, unlit.
  Pixel colorAndGlow;
};

struct MeshTriangle {
  /// Anticlockwise, seen from the side that is drawn.
  std::array<std::uint32_t, 3> corners{};
  int slot = 0;
  bool castsShadow = true;
};

struct Geometry {
  std::vector<MeshVertex> vertices;
  std::vector<MeshTriangle> triangles;
};

/// A box along the axes.
struct Bounds {
  Vec3 center{0};
  Vec3 halfSize{0};
};

/// The shadow that a mesh casts on the ground: a soft oval, its own outline, or none.
enum class ShadowKind { Blob, Outline, None };
constexpr std::array<std::string_view, 3> EnumNames(ShadowKind) { return {"blob", "outline", "none"}; }

/// Coloured triangles that never change, each in the slot of one material. Its file is a model: see docs/content.md.
class Mesh final : public Asset, public GpuResource {
public:
  static constexpr int MaxSlots = 8;

  /// A stretch of `Indices`.
  struct Slot {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
  };

  static void Describe(TypeBuilder<Mesh>& type);

  Mesh() = default;
  explicit Mesh(Geometry geometry, ShadowKind shadow = ShadowKind::Blob);

  std::span<const MeshVertex> Vertices() const { return _geometry.vertices; }
  std::span<const MeshTriangle> Triangles() const { return _geometry.triangles; }
  /// The triangles' corners, slot by slot.
  std::span<const std::uint32_t> Indices() const { return _indices; }
  std::span<const Slot> Slots() const { return _slots; }
  const Bounds& GetBounds() const { return _bounds; }
  /// Whether it is a plain box of one material, which fills its bounds.
  bool IsBox() const { return _isBox; }

  ShadowKind Shadow() const { return _shadow; }
  /// Of the triangles that cast a shadow.
  const Bounds& ShadowBounds() const { return _shadowBounds; }
  /// Things small enough for a blob would only darken themselves.
  bool ReceivesShadows() const { return _shadow != ShadowKind::Blob; }

  void OnLoaded(const Data& data) override;

private:
  void SetGeometry(Geometry geometry);

  Geometry _geometry;
  std::vector<std::uint32_t> _indices;
  std::vector<Slot> _slots;
  Bounds _bounds;
  Bounds _shadowBounds;
  bool _isBox = false;
  ShadowKind _shadow = ShadowKind::Blob;
};

}  // namespace engine
