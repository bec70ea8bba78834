/*
 * Small helpers for mapping ranges, drawing a random yes or no, listing a run of integers and
 * reading the time of day.
 */
#include "game/values/utilities.h"

#include <numeric>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Dorrit {

float MathUtils::Transpose(float currentValue, float currentMin, float currentMax, float newMin, float newMax) {
  // Mapping 5 from 0..10 onto 100..200 gives 5 / 10 * 100 + 100 = 150. The current range must not
  // be empty, as its width is the divisor.
  return (currentValue - currentMin) / (currentMax - currentMin) * (newMax - newMin) + newMin;
}

// The test against 0 is needed because a draw of exactly 0 would satisfy the comparison.
bool MathUtils::Chance(float chance) { return chance > 0 && engine::Random().Range(0.0f, 1.0f) <= chance; }

std::vector<int> MathUtils::GetModuloRange(int number, int modulo) {
  if (modulo <= 0) throw std::invalid_argument("GetModuloRange needs a positive modulo");
  std::vector<int> range(modulo);
  std::iota(range.begin(), range.end(), std::int64_t{number - number % modulo});
  return range;
}

int Time::GetTimestamp() {
  constexpr std::int64_t Day = 86'400'000;
  // The second remainder brings negative clock values into the day: -1 becomes 86,399,999.
  return static_cast<int>((engine::Time::LocalClockMs() % Day + Day) % Day);
}

}  // namespace Dorrit
