#pragma once

#include <string>
#include <string_view>

#include "engine/platform/device.h"

namespace host {

class Window;

/// The real machine: its clock, the game's window and the system's browser.
class DesktopDevice final : public engine::Device {
public:
  explicit DesktopDevice(const Window& window) : _window(window) {}

  /// The folder in which the game keeps the player's files, made if need be. Throws when there can be none.
  static std::string DataFolder();

  /// True for an http or https address, a link to an application in the store, and a page in the assets' "pages"
  /// folder. Any other scheme or file could start a program.
  static bool MayOpen(std::string_view address);

  std::int64_t WallClockMs() const override;
  std::int64_t TimeZoneOffsetMs() const override;
  std::uint64_t RandomSeed() const override;
  engine::Size2 ScreenSize() const override;
  float ScreenDpi() const override;
  void OpenAddress(const std::string& address) override;

private:
  const Window& _window;
};

}  // namespace host
