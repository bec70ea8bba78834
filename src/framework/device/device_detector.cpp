/*
 * Classifies the screen by its diagonal and keeps the answer in shared state for later calls.
 */
#include "framework/device/device_detector.h"

#include "engine/core/state.h"
#include "engine/platform/device.h"
#include "engine/platform/host.h"

namespace Tovrin::Tools {

using namespace engine;

DeviceDetector::DEVICE_TYPE DeviceDetector::GetAndroidDeviceType() {
  constexpr float LargestPhoneInches = 6.5f;
  DEVICE_TYPE& type = State<DeviceDetector>().active_device;
  if (type == DEVICE_TYPE::UNKNOWN) {
    const Device& device = *Platform().device;
    const float diagonalPixels = glm::length(Vec2(device.ScreenSize()));
    // Comparing in pixels avoids dividing by the density: at 400 per inch the limit is 2600
    // pixels.
    type = diagonalPixels > LargestPhoneInches * device.ScreenDpi() ? DEVICE_TYPE::TABLET : DEVICE_TYPE::PHONE;
  }
  return type;
}

}  // namespace Tovrin::Tools
