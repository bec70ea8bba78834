#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

/// An invisible box that makes a 3D object tappable. It gets the taps that no part of the interface stops; of several
/// under the pointer, the one nearest to the camera does. A press that turns into a drag is no tap.
class TapVolume final : public Component {
public:
  static void Describe(TypeBuilder<TapVolume>& type);

  Event<> onTap;

  Vec3 WorldCenter() const;
  /// The share of the way from one point of the world to another at which the box begins; nothing when it is missed.
  std::optional<float> Intersect(Vec3 from, Vec3 to) const;

protected:
  void OnCreate() override;

private:
  /// In the object's own space.
  Vec3 _center{0};
  Vec3 _size{1};
};

}  // namespace engine
