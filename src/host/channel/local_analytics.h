#pragma once

#include "engine/platform/analytics_sdk.h"
#include "host/channel/bounded_log.h"
#include "host/channel/recent.h"

namespace host {

/// Stands in for the analytics service: each event becomes a line of "analytics.log" in the data folder, with the
/// time in Unix milliseconds, the name and the value between tabs, written as a BoundedLog writes, so that no event
/// waits for the disk. Nothing is sent.
class LocalAnalytics final : public engine::AnalyticsSdk {
public:
  static constexpr std::size_t MaxFileBytes = 256 * 1024;

  struct DesignEvent {
    std::string name;
    float value = 0;

    bool operator==(const DesignEvent&) const = default;
  };

  explicit LocalAnalytics(const std::string& dataFolder) : _file(dataFolder + "/analytics.log", MaxFileBytes) {}

  void Initialize(engine::SceneObject& /*home*/) override { _initialized = true; }
  void NewDesignEvent(std::string_view eventName, float eventValue) override;

  std::vector<DesignEvent> TakeEvents() { return _events.Take(); }

private:
  BoundedLog _file;
  Recent<DesignEvent> _events;
  bool _initialized = false;
};

}  // namespace host
