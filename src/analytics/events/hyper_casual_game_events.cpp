/*
 * Reports the start and end of games and keeps the counts that tell a first clear from a replay.
 * StartGame records the time, mode and level and raises one count; EndGame reads them back,
 * reports the result, updates the counts and saves them. The mode and level pass between the two
 * through the hub's context, the rest through one shared Games state. Order matters within both:
 * counts are raised before they are reported, and reported before they are reset.
 */
#include "analytics/events/hyper_casual_game_events.h"

#include "analytics/analytics_center.h"
#include "analytics/counting.h"
#include "analytics/providers/analytics_configs.h"
#include "data/cache/data_cache.h"
#include "engine/core/enum_name.h"
#include "engine/core/state.h"
#include "framework/time/game_timer.h"

using namespace engine;

namespace Tovrin::Services::ExternalServices::Analytics {
namespace {

namespace Dictionaries = Tools::Extensions::DictionnaryExtensions;
using Catalogue = HyperCasualGameEvents;
using Counts = Dictionary<std::string, int>;

// Below level 0, so that level 0 too starts out as not cleared.
constexpr int NoStageCleared = -1;

/// What is remembered about the games played, read from the cache at its first use.
struct Games {
  Games() {
    const JSONObject record = DataCache::GetJSONObject(Catalogue::CACHE_KEY);
    for (const auto& [name, counts] : Sections()) {
      // A section that the record lacks leaves its counts empty, as on a first run.
      if (!record.Has(name)) continue;
      for (const auto& [key, count] : record[name].AsObject()) counts->Set(key, count.ToInt());
    }
  }

  void Save() {
    JSONObject record;
    for (const auto& [name, counts] : Sections()) record.Set(name, Dictionaries::ConvertToJSON(*counts));
    DataCache::CacheJSONObject(Catalogue::CACHE_KEY, record, DataCache::Forever, TIME_UNIT::Milliseconds);
  }

  // Loading and saving both go through this table, so a count listed here is handled by both. The
  // names are the keys of the stored record: changing one loses the counts saved under it.
  std::array<std::pair<std::string_view, Counts*>, 3> Sections() {
    return {{{"numberOfRetries", &numberOfRetry},
             {"lastStageCleared", &lastStageCleared},
             {"numberOfAttempt", &numberOfAttempt}}};
  }

  /// By mode and level, written one after the other; the other two are by mode.
  Counts numberOfRetry;
  // The highest level cleared in a mode. It only grows, as CountResult writes it just when the
  // level played is above it.
  Counts lastStageCleared;
  // Starts since the mode's last newly cleared level.
  Counts numberOfAttempt;
  // Empty until the first StartGame of this run, and not saved; EndGame uses that to tell whether
  // there is a game to count.
  std::optional<double> timeGameStarted;
};

/// For the events that only repeat what "start game" and "end game" carry, which one service works out by itself.
void SendDetail(std::string_view event, float value, EventParameters& parameters) {
  AnalyticsCenter::SendEvent(event, AnalyticsCenter::GetGamePlayProviders(ProvidersNaming::AMPLITUDE), value,
                             parameters);
}

void CountResult(Games& games, COMPLETION_STATUS status, EventParameters& followUp) {
  const std::string mode = AnalyticsCenter::Context().lastModeNameStarted;
  const int level = AnalyticsCenter::Context().lastLevelStarted;
  // Levels are compared by number: once level 10 is cleared, ending level 7 is a retry, even if it
  // was never played.
  if (games.lastStageCleared[mode] >= level) return SendDetail(Catalogue::GAME_RETRY, 1, followUp);

  // Sent before the reset below, so the event carries the number of attempts that the level took.
  // With level 3 cleared, completing level 4 on the third attempt sends 3, then stores level 4 and
  // 0 attempts.
  SendDetail(Catalogue::GAME_ATTEMPT, static_cast<float>(games.numberOfAttempt[mode]), followUp);
  if (status != COMPLETION_STATUS::COMPLETE) return;
  SendDetail(Catalogue::GAME_REACHED, 1, followUp);
  games.lastStageCleared[mode] = level;
  games.numberOfAttempt[mode] = 0;
  AnalyticsCenter::SetUserProperty(Catalogue::GAME_REACHED, level);
}

}  // namespace

void HyperCasualGameEvents::Init() { State<Games>(); }

void HyperCasualGameEvents::StartGame(const std::string& modeName, int level,
                                      const std::optional<std::string>& skinName,
                                      const EventParameters& customParameters) {
  Games& games = State<Games>();
  games.timeGameStarted = GameTimer::GetTime();
  // The context is set before anything is sent, so "play skin" already belongs to the new game.
  AnalyticsCenter::Context().lastLevelStarted = level;
  AnalyticsCenter::Context().lastModeNameStarted = modeName;

  if (!games.lastStageCleared.ContainsKey(modeName)) games.lastStageCleared.Add(modeName, NoStageCleared);
  int& attempts = games.numberOfAttempt[modeName];
  int& retries = games.numberOfRetry[modeName + std::to_string(level)];
  // With level 3 cleared, starting level 4 raises the attempts of the mode, while starting level 2
  // raises the retries of that level alone. Both are references into the stored counts, so the
  // increment changes the record itself.
  int& counted = games.lastStageCleared[modeName] < level ? attempts : retries;
  counted = OneMore(counted);

  // Both counts are reported, whichever was raised.
  EventParameters parameters{{"skin name", skinName.value_or("NONE")}, {"attempt", attempts}, {"retry", retries}};
  Dictionaries::Add(parameters, customParameters, false);
  if (skinName) {
    EventParameters skin{{"name", *skinName}};
    SendDetail(PLAY_SKIN, 1, skin);
  }
  AnalyticsCenter::SendGamePlayEvent(GAME_STARTED, 1, parameters);
}

void HyperCasualGameEvents::EndGame(COMPLETION_STATUS status, float score, const std::optional<std::string>& deathItem,
                                    int completionRate, const EventParameters& customParameters) {
  Games& games = State<Games>();
  // With no game started, this is the timer's whole reading, and it still goes out with "end
  // game".
  const auto seconds = static_cast<float>(GameTimer::GetTime() - games.timeGameStarted.value_or(0));

  EventParameters parameters{{"score", score},
                             {"status", EnumName(status)},
                             {"death item", deathItem.value_or("NONE")},
                             {"completion", completionRate},
                             {"time", seconds}};
  Dictionaries::Add(parameters, customParameters, false);
  AnalyticsCenter::SendGamePlayEvent(GAME_ENDED, 1, parameters);
  // A fresh map, because sending normalises the other one in place and adds the hub's keys to it.
  EventParameters scoreAlone{{"score", score}};
  SendDetail(GAME_SCORE, 1, scoreAlone);
  if (!games.timeGameStarted) return;

  // One map serves all that follows, so each event also carries the context of the one before, as "custom" keys.
  EventParameters followUp;
  CountResult(games, status, followUp);
  // Saved after CountResult, so the stored record includes this game's result.
  games.Save();
  SendDetail(GAME_TIME, seconds, followUp);
}

}  // namespace Tovrin::Services::ExternalServices::Analytics
