#pragma once

#include <vector>

#include "engine/ui/shown_widget.h"

namespace engine {

/// What a tap would reach, as things stand when it is made. Valid until the scene changes.
class HitTest {
public:
  HitTest();

  /// The widgets that stop any taps, from front to back.
  const std::vector<ShownWidget>& Targets() const { return _targets; }

  /// The one that stops a tap at that pixel, if any.
  const ShownWidget* FrontmostAt(Vec2 point) const;

  /// The control or tap volume that would answer a tap at that pixel, if any.
  Component* ReceiverAt(Vec2 point) const;
  /// The control that answers the taps that this target stops, if any.
  static Control* ReceiverOf(const ShownWidget& target);

private:
  std::vector<ShownWidget> _targets;
  Rect _screen;
};

}  // namespace engine
