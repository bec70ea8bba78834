#pragma once

#include <map>

#include "engine/scene/component.h"

namespace engine {

/// Follows each finger from its press to its release, and tells the control or tap volume that it went down on.
class TapRouter {
public:
  /// In pixels.
  int dragThreshold = 10;

  /// Handles this frame's pointer events. An exception in a receiver is logged and ends that event only.
  void Deliver();

private:
  struct Press {
    Vec2 start{0};
    Ref<Component> receiver;
    bool isDrag = false;
  };

  void Begin(int finger, Vec2 point);
  void Move(int finger, Vec2 point);
  void Finish(int finger, Vec2 point);
  /// Forgets the finger's press and gives it; an empty one when the finger was not down.
  Press End(int finger);

  std::map<int, Press> _presses;
};

}  // namespace engine
