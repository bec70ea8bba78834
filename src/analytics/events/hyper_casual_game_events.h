#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/event_parameters.h"

namespace Tovrin::Services::ExternalServices::Analytics {

enum class COMPLETION_STATUS { FAIL, COMPLETE };
constexpr std::array<std::string_view, 2> EnumNames(COMPLETION_STATUS) { return {"FAIL", "COMPLETE"}; }

/// The events around one game of one level, and the counts behind them: a start at a level not cleared yet is an
/// attempt, any other a retry. The counts are stored at each end. A custom parameter never replaces one of the
/// catalogue's own.
class HyperCasualGameEvents {
public:
  static constexpr std::string_view PLAY_SKIN = "play skin";
  static constexpr std::string_view GAME_STARTED = "start game";
  static constexpr std::string_view GAME_ENDED = "end game";
  static constexpr std::string_view GAME_ATTEMPT = "game attempt";
  static constexpr std::string_view GAME_REACHED = "game reached";
  static constexpr std::string_view GAME_RETRY = "game retry";
  static constexpr std::string_view GAME_SCORE = "game score";
  static constexpr std::string_view GAME_TIME = "game time";
  static constexpr std::string_view CACHE_KEY = "HC_GAME_EVENTS_CACHEKEY";

  /// Reads the stored counts, once. Starting and ending a game do it by themselves.
  static void Init();

  /// Makes the mode and level those of all later events. With a skin name, "play skin" goes out first.
  static void StartGame(const std::string& modeName, int level, const std::optional<std::string>& skinName,
                        const EventParameters& customParameters);
  static void StartGame(const std::string& modeName, int level, const EventParameters& customParameters = {}) {
    StartGame(modeName, level, std::nullopt, customParameters);
  }

  /// Ends the game that was started last. When none was started in this run, only "end game" and "game score" are
  /// sent and nothing is counted.
  static void EndGame(COMPLETION_STATUS status, float score, const std::optional<std::string>& deathItem,
                      int completionRate, const EventParameters& customParameters = {});
  static void EndGameSuccess(float score, const EventParameters& customParameters = {}) {
    EndGame(COMPLETION_STATUS::COMPLETE, score, std::nullopt, 100, customParameters);
  }
  static void EndGameFailed(const std::optional<std::string>& deathItem, int completionRate,
                            const EventParameters& customParameters = {}) {
    EndGame(COMPLETION_STATUS::FAIL, -1, deathItem, completionRate, customParameters);
  }
};

}  // namespace Tovrin::Services::ExternalServices::Analytics
