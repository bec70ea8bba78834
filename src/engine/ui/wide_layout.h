#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

class AnimatorController;
class Data;

/// Another place for its object's rectangle while the screen is wide (see `Canvas::IsWide`), so that a wide window is
/// one arrangement of its own and not a phone's column in the middle. What it leaves out stays as the object has it
/// in a tall window; it follows every turn of the screen. Meant for objects whose rectangle nothing else moves: a turn
/// puts back what it recorded when the object was created. Their scale too, where the wide one is given; otherwise the
/// scale is left to whatever else poses it, such as an animator that pops the object up. An object whose animator moves
/// it takes another controller of the same states for a wide screen, which goes on from where the other stands.
class WideLayout final : public Component {
public:
  static void Describe(TypeBuilder<WideLayout>& type);

protected:
  void OnCreate() override;

private:
  struct Placement {
    Vec2 anchorMin, anchorMax, pivot, position, size;
    std::optional<Vec3> scale;
  };

  void ReadAnchor(const Data& anchor);
  Placement Wide() const;
  void Follow();
  void Apply(const Placement& placement);

  Placement _tall{};
  std::optional<Vec2> _anchorMin, _anchorMax, _pivot, _position, _size;
  std::optional<float> _scale;
  std::shared_ptr<AnimatorController> _tallAnimator, _wideAnimator;
};

}  // namespace engine
