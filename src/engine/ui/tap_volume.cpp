/*
 * Finds where a ray meets a box by taking the ray into the object's own space, where the box is
 * upright however the object is turned.
 */
#include "engine/ui/tap_volume.h"

#include <cmath>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/assets/type_builder.h"
#include "engine/graphics/camera.h"
#include "engine/ui/interface.h"

namespace engine {

void TapVolume::Describe(TypeBuilder<TapVolume>& type) {
  type.Field("center", &TapVolume::_center).Field("size", &TapVolume::_size).Field("onTap", &TapVolume::onTap);
}

Vec3 TapVolume::WorldPoint(Vec3 share) const {
  return Owner().WorldMatrix() * Vec4(_center + (share - 0.5f) * _size, 1);
}

std::optional<float> TapVolume::Intersect(const Ray& ray) const {
  const Mat4& world = Owner().WorldMatrix();
  // A flattened object has a determinant of 0 and no inverse to work with.
  if (!std::isnormal(glm::determinant(world))) return std::nullopt;
  const Mat4 toLocal = glm::inverse(world);
  const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - _center;
  const Vec3 direction = toLocal * Vec4(ray.direction, 0);

  // Starting at 0 makes a ray from inside the box give 0 and a box behind the ray a miss.
  float enters = 0, leaves = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // With the direction's sign, -reach is the side met first: size 2, origin -5 and direction 1
    // enter at 4 and leave at 6.
    const float reach = std::copysign(_size[axis] / 2, direction[axis]);
    enters = std::max(enters, (-reach - origin[axis]) / direction[axis]);
    leaves = std::min(leaves, (reach - origin[axis]) / direction[axis]);
  }
  return enters <= leaves ? std::optional(enters) : std::nullopt;
}

void TapVolume::OnCreate() { State<Interface>(); }

}  // namespace engine
