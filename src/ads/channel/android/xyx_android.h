#pragma once

#include "ads/channel/android/android_bridge.h"
#include "ads/channel/xyx_manager.h"

namespace Zeko {

/// The SDK's methods for cross-promotion.
class XyxAndroid final : public OnAndroid<XyxBase> {
public:
  void OpenMiniProgram(std::string_view userName, std::string_view path) override {
    Call("openMiniProgram", userName, path);
  }
  void DownloadApp(std::string_view url) override { Call("downloadApp", url); }
  std::string NativeGetConfigString() override { return Call<std::string>("nativeGetConfigString"); }
  void Exposure(std::string_view reportUrl, std::string_view icon) override { Call("exposure", reportUrl, icon); }

  PushLists LoadRemoteData() override {
    const std::string configStr = NativeGetConfigString();
    engine::Log::Info(" configStr : " + configStr);
    return DealPushData(configStr);
  }
};

}  // namespace Zeko
