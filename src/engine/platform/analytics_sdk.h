#pragma once

#include <string_view>

namespace engine {

class SceneObject;

/// The client of the outside analytics service. Its failures are its own: neither call throws.
class AnalyticsSdk {
public:
  virtual ~AnalyticsSdk() = default;

  /// `home` lasts for the whole run, and is for whatever components the client needs.
  virtual void Initialize(SceneObject& home) = 0;
  /// An event that comes before Initialize is dropped.
  virtual void NewDesignEvent(std::string_view eventName, float eventValue) = 0;
};

}  // namespace engine
