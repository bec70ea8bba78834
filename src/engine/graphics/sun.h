#pragma once

#include "engine/graphics/frame.h"
#include "engine/graphics/listed_component.h"

namespace engine {

/// The light of a scene, and the ground on which its shadows fall. A scene without one is lit as by a sun whose fields
/// are all left as they are. One sun should be live at a time.
class Sun final : public ListedComponent<Sun> {
public:
  static constexpr Rect DefaultShadowArea{-32, -32, 64, 64};

  static void Describe(TypeBuilder<Sun>& type);

  Lighting Light() const { return {_direction, _color, _skyColor, _bounceColor, _shadowColor}; }
  float GroundHeight() const { return _groundHeight; }
  /// In x and z. The smaller it is, the finer the shadows.
  Rect ShadowArea() const { return _shadowArea; }

private:
  Vec3 _direction = Lighting{}.direction;
  Color _color = Lighting{}.sunColor;
  Color _skyColor = Lighting{}.skyColor;
  Color _bounceColor = Lighting{}.bounceColor;
  Color _shadowColor = Lighting{}.shadowColor;
  float _groundHeight = 0;
  Rect _shadowArea = DefaultShadowArea;
};

}  // namespace engine
