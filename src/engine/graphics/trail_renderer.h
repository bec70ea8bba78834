#pragma once

#include <vector>

#include "engine/graphics/listed_component.h"

namespace engine {

class DrawList;

/// A soft ribbon along the way that its object has just come, narrowing and fading in game time. It starts afresh each
/// time it becomes live.
class TrailRenderer final : public ListedComponent<TrailRenderer> {
public:
  static void Describe(TypeBuilder<TrailRenderer>& type);

  void Draw(DrawList& list) const;

private:
  struct Footprint {
    Vec3 position;
    double time;
  };

  void OnDisable() override;
  void OnLateFrame() override;

  float _time = 0.4f;
  float _width = 0.3f;
  float _minDistance = 0.15f;
  Color _color;
  Color _endColor{1, 1, 1, 0};
  /// Oldest first.
  std::vector<Footprint> _footprints;
};

}  // namespace engine
