#pragma once

#include <vector>

#include "engine/core/routine.h"

namespace Dorrit {

/// Waits in real time, named by their milliseconds.
namespace EnumeratorStaticWaiting {
inline constexpr engine::RealSeconds WaitFor20{0.02};
inline constexpr engine::RealSeconds WaitFor100{0.1};
inline constexpr engine::RealSeconds WaitFor300{0.3};
inline constexpr engine::RealSeconds WaitFor500{0.5};
inline constexpr engine::RealSeconds WaitFor700{0.7};
inline constexpr engine::RealSeconds WaitFor1000{1};
inline constexpr engine::RealSeconds WaitFor2000{2};
}  // namespace EnumeratorStaticWaiting

namespace MathUtils {

/// Maps a value from one range onto another, without clamping it.
float Transpose(float currentValue, float currentMin, float currentMax, float newMin, float newMax);

/// Never true for 0 or less, always for 1 or more.
bool Chance(float chance);

/// The run of `modulo` integers that starts at the multiple of it next to `number` on the side of zero:
/// (7, 5) gives 5 to 9. Throws unless `modulo` is positive.
std::vector<int> GetModuloRange(int number, int modulo);

}  // namespace MathUtils

namespace Time {

/// Milliseconds since the local midnight.
int GetTimestamp();

}  // namespace Time
}  // namespace Dorrit
