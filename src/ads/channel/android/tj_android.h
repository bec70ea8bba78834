#pragma once

#include "ads/channel/android/android_bridge.h"
#include "ads/channel/tj_manager.h"

namespace Zeko {

/// The SDK's methods for statistics.
class TjAndroid final : public OnAndroid<TjBase> {
public:
  void TJCustomEvent(std::string_view eventId) override { Call("TJCustomEvent", eventId); }
  void TJCustomEvent(std::string_view eventId, std::string_view label) override {
    Call("TJCustomEvent", eventId, label);
  }
  void TJCustomEvent(std::string_view eventId, const Attributes& attributes) override {
    Call("TJCustomEvent", eventId, DicToMap(attributes));
  }
  void TJEventValue(std::string_view eventId, const Attributes& attributes, int duration) override {
    Call("TJEventValue", eventId, DicToMap(attributes), duration);
  }
  void StartLevel(std::string_view level) override { Call("startLevel", level); }
  void FinishLevel(std::string_view level, std::string_view score) override { Call("finishLevel", level, score); }
  void FailLevel(std::string_view level, std::string_view score) override { Call("failLevel", level, score); }
  void onPageStart(std::string_view sid) override { Call("onPageStart", sid); }
  void onPageEnd(std::string_view sid) override { Call("onPageEnd", sid); }
};

}  // namespace Zeko
