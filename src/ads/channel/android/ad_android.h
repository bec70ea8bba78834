/*
 * Turns the advertisement requests into calls by name on the current activity, through the Call
 * that OnAndroid provides; it keeps no state, and an exception from the bridge passes straight to
 * the caller.
 */
#pragma once

#include "ads/channel/ad_manager.h"
#include "ads/channel/android/android_bridge.h"

namespace Zeko {

/// The SDK's methods for advertisements.
class ADAndroid final : public OnAndroid<ADBase> {
public:
  void OpenAd(std::string_view adName) override { Call("openAd", adName); }
  // Has a method name of its own on the activity, and expects screen pixels, which ADManager has
  // already scaled.
  void OpenAd(std::string_view adName, int width, int height, int x, int y) override {
    Call("openYsAd", adName, width, height, x, y);
  }
  void CloseAd(std::string_view adName) override { Call("closeAd", adName); }
  // An answer that is not a bool throws rather than counting as not ready.
  bool IsAdReady(std::string_view adName) override { return Call<bool>("isAdReady", adName); }
  bool IsAdBeOpenInLevel(std::string_view adName, int level) override {
    return Call<bool>("isAdBeOpenInLevel", adName, level);
  }
  std::string GetAdPositionParam(std::string_view adName, std::string_view param) override {
    return Call<std::string>("getAdPositionParam", adName, param);
  }
  bool IsAdTypeExist(std::string_view adType) override { return Call<bool>("isAdTypeExist", adType); }
  int GetVideoLimitOpenNum() override { return Call<int>("getVideoLimitOpenNum"); }
};

}  // namespace Zeko
