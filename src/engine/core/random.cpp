/*
 * Derives every draw from one 64-bit state that moves by a fixed step and is then scrambled. An
 * empty integer range returns before drawing and leaves the sequence where it was.
 */
#include "engine/core/random.h"

#include "engine/core/state.h"
#include "engine/platform/device.h"
#include "engine/platform/host.h"

namespace engine {
namespace {

struct SeededByHost {
  RandomGenerator generator{Platform().device->RandomSeed()};
};

}  // namespace

std::uint64_t RandomGenerator::NextBits() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

double RandomGenerator::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

int RandomGenerator::Next(int count) { return Range(0, count); }

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because a span such as -2000000000 to 2000000000 does not fit an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float RandomGenerator::Range(float min, float max) {
  // The 24 bits kept run from 0 to 16777215, so dividing by that largest value can give a share of
  // exactly 1.
  constexpr double Largest = (1 << 24) - 1;
  const double share = static_cast<double>(NextBits() >> 40) / Largest;
  return static_cast<float>(min + (double{max} - min) * share);
}

RandomGenerator& Random() { return State<SeededByHost>().generator; }

}  // namespace engine
