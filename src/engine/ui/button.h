#pragma once

#include <optional>

#include "engine/ui/control.h"

namespace engine {

/// Raises an event when it is tapped. It squashes under the finger and springs back, in real time and for the eye only,
/// so an animator may drive the same object's scale.
class Button final : public Control {
public:
  static void Describe(TypeBuilder<Button>& type);

  Event<> onClick;

  void HandDown(Inherited& inherited) override;
  void OnPress() override;
  void OnRelease() override;
  void OnTap() override { onClick(); }

private:
  float DrawnScale() const;

  /// Its scale while it is held down.
  float _squash = 0.92f;
  bool _held = false;
  std::optional<double> _releasedAt;
};

}  // namespace engine
