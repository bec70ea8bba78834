#pragma once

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
