/*
 * Turns geometry into what renderers read: bounds, and one index list cut into a stretch per slot.
 * Both the constructor and OnLoaded end in SetGeometry, which derives everything else from the
 * triangles.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <limits>

#include "engine/assets/type_builder.h"
#include "engine/graphics/modelling/model.h"

namespace engine {
namespace {

Bounds BoundsOf(const Geometry& geometry, bool onlyShadowCasters) {
  Vec3 least(std::numeric_limits<float>::max()), most = -least;
  for (const MeshTriangle& triangle : geometry.triangles) {
    if (onlyShadowCasters && !triangle.castsShadow) continue;
    for (const std::uint32_t corner : triangle.corners) {
      least = glm::min(least, geometry.vertices[corner].position);
      most = glm::max(most, geometry.vertices[corner].position);
    }
  }
  // Without a triangle that counts, least is still above most, and the bounds are empty at the
  // origin.
  return least.x <= most.x ? Bounds{(least + most) / 2.0f, (most - least) / 2.0f} : Bounds{};
}

bool FillsBounds(const Geometry& geometry, const Bounds& bounds) {
  const auto corner = [&](std::uint32_t index) { return geometry.vertices[index].position - bounds.center; };
  float volume = 0;
  for (const MeshTriangle& triangle : geometry.triangles) {
    const auto [a, b, c] = triangle.corners;
    // Signed volume of the tetrahedron from the centre to the triangle. Over a closed box they add
    // up to 8 times the product of the half sizes; the limit of 7.999 leaves room for rounding.
    volume += glm::dot(corner(a), glm::cross(corner(b), corner(c))) / 6;
  }
  return volume > 7.999f * bounds.halfSize.x * bounds.halfSize.y * bounds.halfSize.z;
}

}  // namespace

void Mesh::Describe(TypeBuilder<Mesh>& type) {
  // These two are only made known here; BuildModel gets the data in OnLoaded.
  const auto readWhenLoaded = [](Mesh&, const Data&) {};
  type.Field("shadow", &Mesh::_shadow).Custom("colors", readWhenLoaded).Custom("parts", readWhenLoaded);
}

Mesh::Mesh(Geometry geometry, ShadowKind shadow) : _shadow(shadow) { SetGeometry(std::move(geometry)); }

void Mesh::OnLoaded(const Data& data) { SetGeometry(BuildModel(data)); }

void Mesh::SetGeometry(Geometry geometry) {
  _geometry = std::move(geometry);
  _bounds = BoundsOf(_geometry, false);
  _shadowBounds = BoundsOf(_geometry, true);

  std::ranges::stable_sort(_geometry.triangles, {}, &MeshTriangle::slot);
  for (const MeshTriangle& triangle : _geometry.triangles) {
    // Relies on the sorting above. With triangles in slots 0 and 2 only, slot 1 comes out with no
    // indices.
    _slots.resize(triangle.slot + 1, {_indices.size(), 0});
    _slots.back().indexCount += triangle.corners.size();
    _indices.insert(_indices.end(), triangle.corners.begin(), triangle.corners.end());
  }
  _isBox = _geometry.triangles.size() == 12 && _slots.size() == 1 && FillsBounds(_geometry, _bounds);
}

}  // namespace engine
