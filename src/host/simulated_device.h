#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/platform/device.h"

namespace host {

/// A device whose clock, seed and screen are whatever its owner says, so that a run can be repeated exactly.
class SimulatedDevice final : public engine::Device {
public:
  /// Noon, UTC, on 1 January 2026.
  static constexpr std::int64_t DefaultClockMs = 1'767'268'800'000;

  void SetClock(std::int64_t unixMs) { _clockMs = static_cast<double>(unixMs); }
  void AdvanceClock(double seconds) { _clockMs = _clockMs + seconds * 1000; }

  std::int64_t WallClockMs() const override;
  std::int64_t TimeZoneOffsetMs() const override { return timeZoneOffsetMs; }
  std::uint64_t RandomSeed() const override { return seed; }
  engine::Size2 ScreenSize() const override { return screenSize; }
  float ScreenDpi() const override { return screenDpi; }
  void OpenAddress(const std::string& address) override;

  std::uint64_t seed = 1;
  std::int64_t timeZoneOffsetMs = 0;
  engine::Size2 screenSize{540, 960};
  float screenDpi = 160;
  /// The most recent addresses that the game asked to open, oldest first.
  std::vector<std::string> openedAddresses;

private:
  std::atomic<double> _clockMs = DefaultClockMs;
};

}  // namespace host
