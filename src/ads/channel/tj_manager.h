#pragma once

#include "ads/channel/attributes.h"
#include "ads/channel/service_singleton.h"

namespace Zeko {

/// Statistics on a platform without an SDK: they go nowhere.
class TjBase : public engine::Object {
public:
  virtual void TJCustomEvent(std::string_view /*eventId*/) {}
  virtual void TJCustomEvent(std::string_view /*eventId*/, std::string_view /*label*/) {}
  virtual void TJCustomEvent(std::string_view /*eventId*/, const Attributes&) {}
  virtual void TJEventValue(std::string_view /*eventId*/, const Attributes&, int /*duration*/) {}
  virtual void StartLevel(std::string_view /*level*/) {}
  virtual void FinishLevel(std::string_view /*level*/, std::string_view /*score*/) {}
  virtual void FailLevel(std::string_view /*level*/, std::string_view /*score*/) {}
  virtual void onPageStart(std::string_view /*sid*/) {}
  virtual void onPageEnd(std::string_view /*sid*/) {}
};

/// The channel's own statistics. Nothing comes back, and an event with a label is cheap enough for every frame.
class TjManager final : public Extend::ServiceSingleton<TjManager, TjBase> {
public:
  void init() override;

  void TJCustomEvent(std::string_view eventId) { Interface().TJCustomEvent(eventId); }
  void TJCustomEvent(std::string_view eventId, std::string_view label) { Interface().TJCustomEvent(eventId, label); }
  void TJCustomEvent(std::string_view eventId, const Attributes& attributes) {
    Interface().TJCustomEvent(eventId, attributes);
  }
  void TJEventValue(std::string_view eventId, const Attributes& attributes, int duration) {
    Interface().TJEventValue(eventId, attributes, duration);
  }

  void StartLevel(std::string_view level) { Interface().StartLevel(level); }
  void FinishLevel(std::string_view level, std::string_view score) { Interface().FinishLevel(level, score); }
  void FailLevel(std::string_view level, std::string_view score) { Interface().FailLevel(level, score); }

  void onPageStart(std::string_view sid) { Interface().onPageStart(sid); }
  void onPageEnd(std::string_view sid) { Interface().onPageEnd(sid); }
};

}  // namespace Zeko
