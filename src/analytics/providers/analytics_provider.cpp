/*
 * Implements what the providers share: taking over a configuration and holding callbacks until
 * initialization. A provider's Init calls Adopt first and FlushInitCallBacks at its end.
 */
#include "analytics/providers/analytics_provider.h"

#include "framework/log/velto_log.h"

namespace Tovrin::Services::ExternalServices::Analytics {

void IAnalyticsProvider::WarningAboutNullConfig() const {
  VeltoLog::LogWarning(LogSource::Analytics, "No AnalyticsConfigTemplate attached to the " + Name() + " provider.");
}

void IAnalyticsProvider::RegisterInitializationCallBack(std::function<void()> callback) {
  // An empty std::function would throw std::bad_function_call when called.
  if (!callback) return;
  // A callback run here is not stored, so later flushes do not repeat it.
  if (IsReady()) return callback();
  _initCallBacks.push_back(std::move(callback));
}

void IAnalyticsProvider::FlushInitCallBacks() const {
  // A copy, since a callback may register another.
  for (const auto& callback : std::vector(_initCallBacks)) callback();
}

// On null the earlier configuration stays in place, and the caller must stop its Init.
bool IAnalyticsProvider::Adopt(Configuration config) {
  if (!config) {
    WarningAboutNullConfig();
    return false;
  }
  configuration = std::move(config);
  return true;
}

}  // namespace Tovrin::Services::ExternalServices::Analytics
