/*
 * Rounds the simulated clock to whole milliseconds, and keeps the last 64 opened addresses: the
 * 65th pushes out the oldest.
 */
#include "host/simulated_device.h"

#include <cmath>

namespace host {

constexpr std::size_t RememberedAddresses = 64;

std::int64_t SimulatedDevice::WallClockMs() const { return std::llround(_clockMs.load()); }

void SimulatedDevice::OpenAddress(const std::string& address) {
  if (openedAddresses.size() == RememberedAddresses) openedAddresses.erase(openedAddresses.begin());
  openedAddresses.push_back(address);
}

}  // namespace host
