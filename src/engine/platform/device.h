#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace engine {

/// The machine's clock, screen and browser. A simulated device makes a run repeatable.
class Device {
public:
  virtual ~Device() = default;

  /// Unix milliseconds. Safe from any thread.
  virtual std::int64_t WallClockMs() const = 0;
  /// What to add to the wall clock for the local time.
  virtual std::int64_t TimeZoneOffsetMs() const = 0;
  virtual std::uint64_t RandomSeed() const = 0;

  /// The drawing area in pixels.
  virtual Size2 ScreenSize() const = 0;
  /// Pixels per inch; 0 when unknown.
  virtual float ScreenDpi() const = 0;

  /// Shows a page in the system's browser. An address that the device does not allow is logged and not opened.
  virtual void OpenAddress(const std::string& address) = 0;
};

}  // namespace engine
