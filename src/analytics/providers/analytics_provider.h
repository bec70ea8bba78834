#pragma once

#include <functional>

#include "analytics/event_parameters.h"
#include "analytics/providers/analytics_configs.h"

namespace Tovrin::Services::ExternalServices::Analytics {

/// The adapter to one outside analytics service. The hub makes one of every registered class.
class IAnalyticsProvider : public engine::Object {
public:
  using Configuration = std::shared_ptr<const AnalyticsConfigTemplate>;

  /// Until it is, the hub keeps back what is meant for it.
  virtual bool IsReady() const = 0;
  virtual std::string Name() const = 0;
  virtual void Init(Configuration config) = 0;
  virtual void SendEvent(const std::string& key, float value, EventParameters parameters) = 0;

  virtual void SetUserConsent(bool /*consent*/) {}
  virtual void SetUserProperty(const std::string& /*name*/, int /*value*/) {}
  virtual void SetUserProperty(const std::string& /*name*/, float /*value*/) {}
  virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
  virtual void SetUserProperty(const std::string& /*name*/, bool /*value*/) {}
  virtual void SaveUserProperties() {}
  virtual void WarningAboutNullConfig() const;

  /// Calls `callback` now when the provider is ready, and otherwise keeps it for every later flush.
  void RegisterInitializationCallBack(std::function<void()> callback);
  void FlushInitCallBacks() const;

  /// Empty until Init.
  Configuration configuration;

protected:
  /// The start of every Init: keeps the configuration, or warns and says false when there is none.
  bool Adopt(Configuration config);

private:
  std::vector<std::function<void()>> _initCallBacks;
};

}  // namespace Tovrin::Services::ExternalServices::Analytics
