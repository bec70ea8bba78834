/*
 * Fetches the activity that the bridge calls when the singleton is set up, and throws the errors
 * for a missing activity or mistyped result.
 */
#include "ads/channel/android/android_bridge.h"

#include "engine/platform/host.h"

namespace Zeko {

void AndroidBridge::OnSingletonInit() {
  _curActivity = engine::Platform().activity;
  if (!_curActivity) throw std::runtime_error("AndroidManger curActivity is null !");
}

void AndroidBridge::ThrowWrongResult(std::string_view funName) {
  throw std::runtime_error("The activity's method " + std::string(funName) + " gave a result of another type");
}

}  // namespace Zeko
