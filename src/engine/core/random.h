#pragma once

#include <cstdint>

namespace engine {

/// A seedable pseudo-random generator (SplitMix64) whose sequence is the same on every machine.
class RandomGenerator {
public:
  explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

  std::uint64_t NextBits();
  /// In [0, 1).
  double NextDouble();
  /// In [0, count); 0 when count is not positive.
  int Next(int count);
  /// In [min, max): max is never drawn, unless it is not above min, which gives min.
  int Range(int min, int max);
  /// In [min, max]: both ends can be drawn.
  float Range(float min, float max);

private:
  std::uint64_t _state;
};

/// The run's random source, seeded by the host. Whatever only decorates the picture uses a generator of its own,
/// so that drawing a frame never changes the game.
RandomGenerator& Random();

}  // namespace engine
