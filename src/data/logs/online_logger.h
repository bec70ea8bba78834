#pragma once

#include "engine/core/event.h"
#include "framework/json/json_node.h"
#include "framework/singletons/singleton.h"

namespace Tovrin {

/// On a staff or test install: records the engine's log, one session to a run, and uploads the sessions of earlier
/// runs to the log service. A session stays in the cache until the service has accepted it or it is pruned.
/// On a player's device it does nothing.
class OnlineLogger : public Singleton<OnlineLogger> {
public:
  static constexpr std::string_view loggerPrefix = "OnlineLogger_";
  /// The saved value that lists the stored sessions by their start times, oldest first.
  static constexpr std::string_view idStoreKey = "OnlineLogger_IdStore";
  static constexpr std::string_view cachedLogsKey = "OnlineLogger_CachedLogs_";
  /// So many earlier sessions without an error are kept. Those with one are never pruned.
  static constexpr size_t savedSessionsLimit = 10;

  /// The start hook.
  static void InstantiateOnGameStart();
  /// The logger lasts as long as the run.
  static void DestroyInstance() {}
  ~OnlineLogger();

  static std::string ServiceURL();

  /// Adds a line to this run's session and stores the whole session. The lines that storing it causes are left out.
  void OnLogReceived(std::string_view logString, std::string_view stackTrace, engine::LogLevel type);

  static void HandleLogsLimit();
  /// Starts one upload for each stored session, newest first.
  void UploadSavedLogs();
  /// Deletes the session once the service accepts it; a failure is a warning.
  void SendLogsRequest(const JSONObject& savedLogs, int64_t id, int divider = 1);
  static JSONObject FormatLogsRequest(int64_t timeStamp, const JSONArray& savedLogs);

  static bool TryGetSavedLogsSession(int64_t timeStamp, JSONObject& savedSession);
  static void RemoveFromIdStore(int64_t id);
  std::string GetCurrentLogsKey() const;
  /// None before the first line.
  JSONObject GetCurrentLogsObject() const;

  /// Makes `dividedRequest` of the first 1/`divider` of the logs at "update", "data", "logs", and gives their number.
  /// Throws std::invalid_argument unless `divider` is positive.
  static int PartitionLogsObject(const JSONObject& logsRequest, int divider, JSONObject& dividedRequest);
  /// Removes the first `len` of those logs.
  static void CutLogsObject(const JSONObject& logsRequest, int len);

  /// After each upload: the request, and whether it was accepted.
  engine::Event<JSONObject, bool> LogsSent;

private:
  friend Singleton;
  OnlineLogger();

  void StartSession();

  int64_t _sessionTimeStamp = 0;
  JSONArray _cachedLogs;
  bool _keepLogsSession = false;
  bool _isRecording = false;
  engine::Subscription _listening = {};
};

}  // namespace Tovrin
