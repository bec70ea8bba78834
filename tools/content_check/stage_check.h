#pragma once

#include <string>

#include "engine/core/math.h"

/// Puts foods where the running game puts them, and looks at them through its camera.
class StageCheck {
public:
  /// Launches the current runtime's game and waits for its first food. Throws when none arrives.
  StageCheck();

  /// Throws, naming the scene, unless it has a food with pieces to eat, all of them held up and in the clear part of
  /// the screen.
  void Check(const std::string& scene) const;

private:
  engine::Vec3 _foodPlace{0};
};
