/*
 * Starts the providers and passes events to the platform's analytics client. Both Init methods go
 * through Adopt and do nothing further without a configuration.
 */
#include "analytics/providers/providers.h"

#include "engine/platform/analytics_sdk.h"
#include "engine/platform/host.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace Tovrin::Services::ExternalServices::Analytics {

void GameAnalyticsProvider::Init(Configuration config) {
  if (!Adopt(std::move(config))) return;
  SceneObject& home = SceneObject::Create("GameAnalytics");
  // The client is given this object as its home, so it has to survive a change of scene.
  home.KeepOnSceneLoad();
  Platform().analyticsSdk->Initialize(home);
  FlushInitCallBacks();
}

void GameAnalyticsProvider::SendEvent(const std::string& key, float value, EventParameters /*parameters*/) {
  Platform().analyticsSdk->NewDesignEvent(key, value);
}

void PlaceholderProvider::Init(Configuration config) {
  // Flushes although IsReady stays false, so callbacks registered before Init run here.
  if (Adopt(std::move(config))) FlushInitCallBacks();
}

}  // namespace Tovrin::Services::ExternalServices::Analytics
