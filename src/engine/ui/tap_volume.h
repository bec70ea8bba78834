#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/graphics/listed_component.h"

namespace engine {

struct Ray;

/// An invisible box that makes a 3D object tappable. It gets the taps that no part of the interface stops; of several
/// under the pointer, the one nearest to the camera does. A press that turns into a drag is no tap.
class TapVolume final : public ListedComponent<TapVolume> {
public:
  static void Describe(TypeBuilder<TapVolume>& type);

  Event<> onTap;

  /// The point of the world at those shares of the box's three sides.
  Vec3 WorldPoint(Vec3 share) const;
  /// How far along the ray the box begins; nothing when it is missed or scaled flat.
  std::optional<float> Intersect(const Ray& ray) const;

protected:
  void OnCreate() override;

private:
  /// In the object's own space.
  Vec3 _center{0};
  Vec3 _size{1};
};

}  // namespace engine
