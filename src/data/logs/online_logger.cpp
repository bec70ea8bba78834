#include "data/logs/online_logger.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "data/cache/data_cache.h"
#include "data/save/data_save.h"
#include "data/web/web_request.h"
#include "engine/core/time.h"
#include "engine/platform/settings.h"
#include "framework/device/tovriner_checker.h"

using namespace engine;

namespace Tovrin {
namespace {

using Ids = std::vector<int64_t>;

struct StoredSession {
  int64_t id;
  JSONObject json;
};

bool IsStaffInstall() { return Services::ExternalServices::TovrinerChecker::TovrinerChecker::IsTovriner(); }

Ids StoredIds() { return DataSave::GetOrDefault(OnlineLogger::idStoreKey, Ids()); }

std::string KeyOf(int64_t id) { return std::string(OnlineLogger::cachedLogsKey) + std::to_string(id); }

/// The last listed first. An identifier whose session is gone leaves the store.
std::vector<StoredSession> CollectSessions() {
  std::vector<StoredSession> sessions;
  Ids ids = StoredIds();
  std::ranges::reverse(ids);
  for (const int64_t id : ids) {
    if (JSONObject json; OnlineLogger::TryGetSavedLogsSession(id, json)) {
      sessions.push_back({id, json});
    } else {
      OnlineLogger::RemoveFromIdStore(id);
    }
  }
  return sessions;
}

void DeleteSession(int64_t id) {
  DataCache::RemoveOne(KeyOf(id));
  OnlineLogger::RemoveFromIdStore(id);
}

std::string_view NameOf(LogLevel level) {
  constexpr std::array<std::string_view, 4> Names = {"log", "warning", "error", "exception"};
  return Names.at(static_cast<size_t>(level));
}

std::string CurrentDate() {
  const std::chrono::milliseconds now(Time::WallClockMs());
  const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}0000Z", fmt::gmtime(seconds.count()), (now - seconds).count());
}

JSONObject EntryOf(std::string_view logString, std::string_view stackTrace, LogLevel type) {
  const Installation& installation = Platform().installation;
  JSONObject entry;
  entry.Set("log", logString);
  entry.Set("deviceId", installation.deviceIdentifier);
  entry.Set("deviceName", installation.deviceModel);
  entry.Set("service", installation.applicationIdentifier);
  entry.Set("date", CurrentDate());
  entry.Set("type", "app");
  entry.Set("logType", NameOf(type));
  entry.Set("stackTrace", stackTrace);
  entry.Set("env", "prod");
  return entry;
}

/// The object that holds the "logs" of a request that is to be parted.
JSONNode DataOf(const JSONObject& logsRequest) { return logsRequest["update"]["data"]; }

JSONArray Slice(const JSONNode& logs, int from, int to) {
  JSONArray slice;
  for (int index = std::max(from, 0); index < to; ++index) slice.Add(logs[index]);
  return slice;
}

}  // namespace

void OnlineLogger::InstantiateOnGameStart() {
  if (IsStaffInstall()) Instance();
}

OnlineLogger::OnlineLogger() {
  if (!IsStaffInstall()) return;
  Log::Info("Create Logger");
  HandleLogsLimit();
  UploadSavedLogs();
  StartSession();
}

OnlineLogger::~OnlineLogger() { Log::OnMessage().Remove(_listening); }

void OnlineLogger::StartSession() {
  Ids ids = StoredIds();
  _sessionTimeStamp = Time::WallClockMs();
  // With a clock that was set back, this session could replace an earlier one and be deleted with its upload.
  while (std::ranges::find(ids, _sessionTimeStamp) != ids.end()) ++_sessionTimeStamp;
  ids.push_back(_sessionTimeStamp);
  DataSave::Set(idStoreKey, ids);
  _listening = Log::OnMessage().Add([this](LogLevel type, std::string_view text) { OnLogReceived(text, {}, type); });
}

std::string OnlineLogger::ServiceURL() {
  return Setting<std::string>("backOffice.logService") + "/api/public/logs/save";
}

void OnlineLogger::OnLogReceived(std::string_view logString, std::string_view stackTrace, LogLevel type) {
  if (std::exchange(_isRecording, true)) return;
  Guarded([&] {
    if (type >= LogLevel::Error) _keepLogsSession = true;
    _cachedLogs.Add(EntryOf(logString, stackTrace, type));
    JSONObject session{{"keepSession", _keepLogsSession}};
    session.Set("sessionId", "");
    session.Set("logs", _cachedLogs);
    DataCache::CacheJSONObject(GetCurrentLogsKey(), session, DataCache::Forever, TIME_UNIT::Milliseconds);
  });
  _isRecording = false;
}

void OnlineLogger::HandleLogsLimit() {
  Ids unmarked;
  for (const auto& [id, json] : CollectSessions()) {
    if (!json["keepSession"].ToBool()) unmarked.push_back(id);
  }
  std::ranges::sort(unmarked, std::greater());
  for (; unmarked.size() > savedSessionsLimit; unmarked.pop_back()) DeleteSession(unmarked.back());
}

void OnlineLogger::UploadSavedLogs() {
  for (const auto& [id, json] : CollectSessions()) SendLogsRequest(FormatLogsRequest(id, json["logs"].AsArray()), id);
}

void OnlineLogger::SendLogsRequest(const JSONObject& savedLogs, int64_t id, int /*divider*/) {
  // The service's answer is not read: an answer without an error status accepts the session, whatever its body.
  const Promise<std::string> upload = WebRequest::PostForm(ServiceURL(), savedLogs);
  upload.Then([this, savedLogs, id](const std::string&) {
    Log::Info(fmt::format("[Online Logger] Logs with id {} sent with success !", id));
    DeleteSession(id);
    LogsSent(savedLogs, true);
  });
  upload.Catch([this, savedLogs, id](const std::exception_ptr& error) {
    Log::Warning(
        fmt::format("[Online Logger] Failed to send log with id {} to {} : {}", id, ServiceURL(), MessageOf(error)));
    LogsSent(savedLogs, false);
  });
}

JSONObject OnlineLogger::FormatLogsRequest(int64_t /*timeStamp*/, const JSONArray& savedLogs) {
  return {{"logs", savedLogs}};
}

bool OnlineLogger::TryGetSavedLogsSession(int64_t timeStamp, JSONObject& savedSession) {
  savedSession = DataCache::GetJSONObject(KeyOf(timeStamp));
  return !savedSession.IsNullLike();
}

void OnlineLogger::RemoveFromIdStore(int64_t id) {
  Ids ids = StoredIds();
  if (const auto listed = std::ranges::find(ids, id); listed != ids.end()) ids.erase(listed);
  DataSave::Set(idStoreKey, ids);
}

std::string OnlineLogger::GetCurrentLogsKey() const { return KeyOf(_sessionTimeStamp); }

JSONObject OnlineLogger::GetCurrentLogsObject() const { return DataCache::GetJSONObject(GetCurrentLogsKey()); }

int OnlineLogger::PartitionLogsObject(const JSONObject& logsRequest, int divider, JSONObject& dividedRequest) {
  if (divider <= 0) throw std::invalid_argument("The divider must be positive");
  const JSONNode logs = DataOf(logsRequest)["logs"];
  const int count = logs.Count() / divider;
  dividedRequest = JSONObject{{"logs", Slice(logs, 0, count)}};
  return count;
}

void OnlineLogger::CutLogsObject(const JSONObject& logsRequest, int len) {
  JSONNode data = DataOf(logsRequest);
  data.Set("logs", Slice(data["logs"], len, data["logs"].Count()));
}

}  // namespace Tovrin
