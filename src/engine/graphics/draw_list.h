#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/covered_boxes.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/material.h"
#include "engine/graphics/shadow_map.h"

namespace engine {

/// Gathers what the components of a scene show into as few batches as can be. It keeps its memory from frame to frame.
class DrawList {
public:
  enum class Space { World, Screen };

  DrawList();

  /// Starts afresh, for a frame whose camera is already set.
  void Begin(const Frame& frame, const ShadowMap::Layout& shadows);
  /// Gives the frame its shadows and adds the batches, which stay valid until the next `Begin`.
  void Finish(Frame& frame);

  /// The frame, for its camera.
  const Frame& View() const { return *_frame; }
  /// A white dot with a soft edge.
  const Texture& SoftDot() const { return _softDot; }

  void AddMesh(const Mesh& mesh, const Mat4& placement, Color tint,
               std::span<const std::shared_ptr<Material>> materials = {});
  void AddShadow(const Mesh& mesh, const Mat4& placement, float opacity) { _shadows.Add(mesh, placement, opacity); }
  /// The corners go round the quad.
  void AddQuad(Space space, const Texture& texture, const std::array<Vertex, 4>& corners);

private:
  struct MeshKey {
    const Mesh* mesh;
    int slot;
    bool faded;

    bool operator==(const MeshKey&) const = default;
  };

  struct QuadKey {
    const Texture* texture;
    Space space;

    bool operator==(const QuadKey&) const = default;
  };

  /// Items sorted under a handful of keys, in the order in which the keys first came.
  template <class Key, class Item>
  struct Buckets {
    std::vector<Item>& operator[](const Key& key);
    /// Empties the buckets, and drops those that were empty already.
    void Recycle();

    std::vector<std::pair<Key, std::vector<Item>>> all;
    std::size_t lastUsed = 0;
  };

  const Frame* _frame = nullptr;
  Texture _softDot;
  ShadowMap _shadows;
  CoveredBoxes _coveredBoxes;
  Buckets<MeshKey, MeshInstance> _meshes;
  Buckets<QuadKey, Vertex> _quads;
  /// The same for every batch of quads.
  std::vector<std::uint32_t> _quadIndices;
};

}  // namespace engine
