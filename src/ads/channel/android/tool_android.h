#pragma once

#include "ads/channel/android/android_bridge.h"
#include "ads/channel/tool_manager.h"

namespace Zeko {

/// The SDK's methods for the phone's small tools.
class ToolAndroid final : public OnAndroid<ToolBase> {
public:
  void ShockPhone() override { Call("shockPhone"); }
  void ApplicationExit() override { Call("applicationExit"); }
  void SetKeyEnable() override { Call("setKeyEnable"); }
  void ShowToast(std::string_view str) override { Call("showToast", str); }
};

}  // namespace Zeko
