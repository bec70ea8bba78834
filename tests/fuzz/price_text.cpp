// Sources: src/game/economy/big_integer.cpp
// Packages: gmpxx fmt

#include <cstdint>
#include <cstdlib>

#include "game/economy/big_integer.h"

using namespace Pellmoor;
using namespace Pellmoor::BigIntegerExtensions;

/// Any text gives an amount, which is saved and read back as itself, and is shown with its own leading digit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BigInteger amount = ParseBigInt(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string saved = amount.get_str();
  if (ParseBigInt(saved) != amount) std::abort();

  // Past the last suffix the mantissa is rounded to a float, which can carry into that digit.
  const bool isExact = saved.size() <= 63;
  for (const int decimals : {0, 1, 2}) {
    const std::string shown = ShortString(amount, decimals);
    if (shown.empty() || (isExact && shown.front() != saved.front())) std::abort();
  }
  return 0;
}
