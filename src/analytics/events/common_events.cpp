/*
 * Turns session starts and menu changes into events, with the session count and the menu's opening
 * time in one shared Session. Both menu methods run Init first, so the session is counted, stored
 * and reported ahead of the first menu event. The name of the open menu lives in the hub's
 * context, not here.
 */
#include "analytics/events/common_events.h"

#include "analytics/analytics_center.h"
#include "analytics/counting.h"
#include "analytics/providers/analytics_configs.h"
#include "data/cache/data_cache.h"
#include "engine/core/enum_name.h"
#include "engine/core/state.h"
#include "engine/platform/host.h"
#include "framework/time/game_timer.h"

using namespace engine;

namespace Tovrin::Services::ExternalServices::Analytics {
namespace {

constexpr std::string_view SessionCountKey = "sessionCount";

struct Session {
  int sessionCount = 0;
  bool alreadyInit = false;
  double lastOpenedMenuTime = 0;
};

}  // namespace

void CommonEvents::Init() {
  Session& session = State<Session>();
  // The flag is raised before the work, because Save does nothing while it is down.
  if (std::exchange(session.alreadyInit, true)) return;
  // A stored count of 4 makes this session 5; the events below then report the new number.
  session.sessionCount = OneMore(DataCache::GetJSONObject(CACHE_KEY)[SessionCountKey].ToInt());
  Save();
  Reachability();
  SessionCountEvent();
  AnalyticsCenter::SetUserProperty("session count", session.sessionCount);
}

void CommonEvents::Save() {
  // Before Init the count is not known, and the stored one must stand.
  if (!State<Session>().alreadyInit) return;
  const JSONObject record{{SessionCountKey, State<Session>().sessionCount}};
  DataCache::CacheJSONObject(CACHE_KEY, record, DataCache::Forever, TIME_UNIT::Milliseconds, /*keepOnLogout=*/true);
}

void CommonEvents::OpenMenu(std::string menu) {
  Init();
  std::string& current = AnalyticsCenter::Context().lastOpenedMenuName;
  // Must come before the two assignments below: the closing event needs the old menu's opening
  // time. A menu opened at 10 s and replaced at 25 s is closed with 15 seconds.
  if (!current.empty()) CloseMenu(current);
  // Copied here, since the name is moved into the event afterwards.
  current = menu;
  State<Session>().lastOpenedMenuTime = GameTimer::GetTime();
  AnalyticsCenter::SendGamePlayEvent("open menu", 1, {{"name", std::move(menu)}});
}

void CommonEvents::CloseMenu(std::string menu) {
  Init();
  const auto seconds = static_cast<float>(GameTimer::GetTime() - State<Session>().lastOpenedMenuTime);
  AnalyticsCenter::SendGamePlayEvent("close menu", seconds, {{"name", std::move(menu)}, {"time", seconds}});
}

void CommonEvents::Reachability() {
  AnalyticsCenter::SendGamePlayEvent("reachability", 1, {{"status", EnumName(Platform().installation.reachability)}});
}

void CommonEvents::SessionCountEvent() {
  // The count travels as the event's value, to the gameplay providers except the one named.
  AnalyticsCenter::SendEvent("session count", AnalyticsCenter::GetGamePlayProviders(ProvidersNaming::AMPLITUDE),
                             static_cast<float>(State<Session>().sessionCount));
}

void CommonEvents::SessionTimeEvent() {
  AnalyticsCenter::SendGamePlayEvent("session time", static_cast<float>(GameTimer::GetTime()));
}

}  // namespace Tovrin::Services::ExternalServices::Analytics
