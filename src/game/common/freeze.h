#pragma once

#include "framework/time/time_manipulation.h"

namespace Pellmoor {

/// Brings the game to a near standstill behind an advertisement or a panel, and back to the pace that it had.
class Freeze {
public:
  static constexpr float FrozenScale = 0.0001f;

  /// A time scale below `floor` is someone else's freeze, and is remembered as 1: freezes that overlap must not leave
  /// the game frozen.
  explicit Freeze(float floor = 0.01f) : _floor(floor) {}

  void RememberScale() { _before = engine::Time::Scale() < _floor ? 1 : engine::Time::Scale(); }
  void Begin() const { Tovrin::TimeManipulation::SetTimeScale(FrozenScale); }
  void End() const { Tovrin::TimeManipulation::SetTimeScale(_before); }

private:
  float _floor;
  float _before = 1;
};

}  // namespace Pellmoor
