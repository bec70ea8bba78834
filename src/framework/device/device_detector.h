#pragma once

#include <array>
#include <string_view>

namespace Tovrin::Tools {

/// Tells a phone from a tablet by the size of its screen, once in a run.
class DeviceDetector {
public:
  enum class DEVICE_TYPE { UNKNOWN, PHONE, TABLET, ENGINE_EDITOR };

  /// A tablet has a diagonal above 6.5 inches, or a density that is not known.
  static DEVICE_TYPE GetAndroidDeviceType();
  static DEVICE_TYPE GetDeviceType() { return GetAndroidDeviceType(); }
  static DEVICE_TYPE GetDeviceTypeWithoutEditor() { return GetDeviceType(); }

private:
  DEVICE_TYPE active_device = DEVICE_TYPE::UNKNOWN;
};

}  // namespace Tovrin::Tools

namespace Tovrin::Tools::UI::DeviceIdentifier {

/// The models whose screen has a notch.
inline constexpr std::array<std::string_view, 8> _devicesWithNotch{
    "iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2", "iPhone11,4", "iPhone12,1", "iPhone12,3", "iPhone12,5"};

/// None of them runs this platform.
constexpr bool HasNotch() { return false; }

}  // namespace Tovrin::Tools::UI::DeviceIdentifier
