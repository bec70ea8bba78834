/*
 * Sorts meshes and quads into buckets by what they can share in one draw, then hands each filled
 * bucket to the frame as a batch. Begin must come first, since it empties the buckets; the Add
 * calls follow, and Finish comes last, because its batches point straight into the buckets and the
 * shared index list. Anything added after Finish could move that memory.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace engine {
namespace {

Picture DrawSoftDot() {
  constexpr int Side = 64;
  Picture dot(Side, Side);
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      // Distance from the middle, where 1 is the middle of an edge. The dot is opaque up to 0.45
      // and gone from 0.95, about 30 of the 32 pixels, so the picture's border is fully
      // transparent.
      const float fromCenter = glm::length((Vec2(x, y) + 0.5f) / (Side / 2.0f) - 1.0f);
      dot.At(x, y) = ToPixel({1, 1, 1, 1 - glm::smoothstep(0.45f, 0.95f, fromCenter)});
    }
  }
  return dot;
}

}  // namespace

template <class Key, class Item>
std::vector<Item>& DrawList::Buckets<Key, Item>::operator[](const Key& key) {
  // Runs of the same key skip the search. The size check matters after Recycle, which may have
  // left fewer buckets than lastUsed.
  if (lastUsed >= all.size() || all[lastUsed].first != key) {
    lastUsed = std::ranges::find_if(all, [&](const auto& bucket) { return bucket.first == key; }) - all.begin();
    if (lastUsed == all.size()) all.push_back({key, {}});
  }
  return all[lastUsed].second;
}

template <class Key, class Item>
void DrawList::Buckets<Key, Item>::Recycle() {
  // A bucket lives through one unused frame and goes at the next call. Its key may by then point
  // at something destroyed, so Finish passes over empty buckets before it follows the pointer.
  std::erase_if(all, [](const auto& bucket) { return bucket.second.empty(); });
  for (auto& [key, items] : all) items.clear();
}

DrawList::DrawList() : _softDot(DrawSoftDot()) {}

void DrawList::Begin(const Frame& frame, const ShadowMap::Layout& shadows) {
  _frame = &frame;
  _shadows.Begin(shadows);
  _meshes.Recycle();
  _quads.Recycle();
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& placement, Color tint,
                       std::span<const std::shared_ptr<Material>> materials) {
  // glm stores columns, so the columns of the transpose are the rows that an instance holds.
  const Mat4 rows = glm::transpose(placement);
  for (std::size_t slot = 0; slot < mesh.Slots().size(); ++slot) {
    if (mesh.Slots()[slot].indexCount == 0) continue;
    MeshInstance instance{{rows[0], rows[1], rows[2]}, ToPixel(tint), 0, Material::DefaultGloss};
    if (const Material* material = slot < materials.size() ? materials[slot].get() : nullptr) {
      instance.color = ToPixel(Color::FromVec4(tint.ToVec4() * material->MainColor().ToVec4()));
      instance.glow = material->Glow();
      instance.gloss = material->Gloss();
    }
    // Judged after rounding to a byte: 0 is not drawn, 1 to 254 is faded and 255 is solid.
    if (instance.color.a > 0) _meshes[{&mesh, static_cast<int>(slot), instance.color.a < 255}].push_back(instance);
  }
}

void DrawList::AddQuad(Space space, const Texture& texture, const std::array<Vertex, 4>& corners) {
  std::vector<Vertex>& vertices = _quads[{&texture, space}];
  // Grows only when a bucket reaches a new greatest number of quads. The third quad starts at
  // vertex 8, and adds 8, 9, 10, 8, 10, 11 if the list holds just 12 indices.
  if (const auto first = static_cast<std::uint32_t>(vertices.size()); _quadIndices.size() == first / 4 * 6) {
    _quadIndices.insert(_quadIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void DrawList::Finish(Frame& frame) {
  frame.shadows = _shadows.Finish();
  for (auto& [key, instances] : _meshes.all) {
    if (instances.empty()) continue;
    // Faded boxes are left alone, as their neighbours show through them.
    if (key.mesh->IsBox() && !key.faded) _coveredBoxes.Remove(instances, key.mesh->GetBounds(), frame.eye);
    (key.faded ? frame.fadedMeshes : frame.solidMeshes).push_back({key.mesh, key.slot, instances});
  }
  // The ground has the most pixels to fill, and a renderer can do that while it works on the many small triangles.
  std::stable_partition(frame.solidMeshes.begin(), frame.solidMeshes.end(),
                        [](const MeshBatch& batch) { return batch.mesh->ReceivesShadows(); });
  for (const auto& [key, vertices] : _quads.all) {
    if (vertices.empty()) continue;
    (key.space == Space::World ? frame.worldTriangles : frame.overlay)
        .push_back({key.texture, vertices, std::span(_quadIndices).first(vertices.size() / 4 * 6)});
  }
}

}  // namespace engine
