#include "data/cache/data_cache.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

#include "data/settings/symbols_manager.h"
#include "data/web/secrets.h"
#include "engine/core/enum_name.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "framework/log/velto_log.h"
#include "framework/threading/main_thread_executor.h"

namespace Tovrin::Services::DevTools::Cache {
namespace {

using engine::Preferences;
using Libs::JSON::JSON_TEXTMODE;
using Libs::JSON::JSONParseError;

/// Room for the text of a typical entry, so that writing it allocates once.
constexpr size_t EntryTextRoom = 128;

/// What all threads share. Nothing outside is called under the lock: a log line can lead back into the cache.
class Memory {
public:
  DataCache::Entry Find(std::string_view key) {
    const std::lock_guard lock(_mutex);
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : found->second;
  }

  void Put(std::string_view key, DataCache::Entry entry) {
    const std::lock_guard lock(_mutex);
    if (const auto found = _entries.find(key); found != _entries.end()) {
      found->second = std::move(entry);
    } else {
      _entries.emplace(key, std::move(entry));
    }
  }

  /// Gives the entry that the key has afterwards: a write that came first is newer than what was read from the store.
  DataCache::Entry PutIfAbsent(std::string_view key, DataCache::Entry entry) {
    const std::lock_guard lock(_mutex);
    return _entries.emplace(key, std::move(entry)).first->second;
  }

  /// Takes the key out of the entries and the key list.
  void Forget(const std::string& key) {
    const std::lock_guard lock(_mutex);
    _entries.erase(key);
    const auto last = std::find(_keysToRemove.rbegin(), _keysToRemove.rend(), key);
    if (last != _keysToRemove.rend()) _keysToRemove.erase(std::next(last).base());
  }

  void ForgetEntries() {
    const std::lock_guard lock(_mutex);
    _entries.clear();
  }

  bool HasKeyList() const { return _hasKeyList; }

  void StartKeyList(const JSONArray& stored) {
    const std::lock_guard lock(_mutex);
    if (_hasKeyList) return;
    for (const JSONNode& key : stored) _keysToRemove.push_back(key.Value());
    _hasKeyList = true;
  }

  /// False when the key is listed already.
  bool List(std::string_view key) {
    const std::lock_guard lock(_mutex);
    if (std::ranges::find(_keysToRemove, key) != _keysToRemove.end()) return false;
    _keysToRemove.emplace_back(key);
    return true;
  }

  std::vector<std::string> KeyList() {
    const std::lock_guard lock(_mutex);
    return _keysToRemove;
  }

private:
  std::mutex _mutex;
  std::map<std::string, DataCache::Entry, std::less<>> _entries;
  std::vector<std::string> _keysToRemove;
  std::atomic<bool> _hasKeyList = false;
};

Memory& TheMemory() { return engine::State<Memory>(); }

/// Calls `write` with the key, which is copied only when the call has to wait.
template <class Write>
void ExecuteOnMainThread(std::string_view key, Write write) {
  if (engine::Runtime::Current().IsMainThread()) return write(key);
  MainThreadExecutor::ExecuteInUpdate([key = std::string(key), write] { write(key); });
}

/// A product beyond the range stays on its side of zero, so a very long life does not wrap round to a short one.
int64_t Lifetime(int64_t time, TIME_UNIT unit) {
  const auto milliseconds = static_cast<int64_t>(unit);
  return std::clamp(time, INT64_MIN / milliseconds, INT64_MAX / milliseconds) * milliseconds;
}

/// A stored text as the log may show it: a secret, and a text that holds one, is left out.
struct Loggable {
  std::string_view key;
  std::string_view text;

  std::string ToString() const {
    const bool isSecret = Secrets::IsSecretKey(key.substr(key.rfind('_') + 1)) || Secrets::MayHoldOne(text);
    return std::string(isSecret ? Secrets::Hidden : text);
  }
};

JSONArray ParseKeyList(std::string_view text) {
  try {
    return JSONNode::Parse(text).AsArray();
  } catch (const JSONParseError&) {
    return nullptr;
  }
}

}  // namespace

void DataCache::CacheJSONArray(std::string_view key, JSONArray array, int64_t time, TIME_UNIT timeUnit,
                               bool keepOnLogout, Environment environment) {
  CheckIfInitialized();
  TheMemory().Put(key, std::make_shared<CachedData>(std::move(array), Lifetime(time, timeUnit), GetTimeStamp()));
  ExecuteOnMainThread(key, [=](std::string_view cached) { StoreEntry(cached, keepOnLogout, environment); });
}

void DataCache::CacheJSONObject(std::string_view key, const JSONObject& jsonObj, int64_t time, TIME_UNIT timeUnit,
                                bool keepOnLogout, Environment environment) {
  CacheJSONArray(key, JSONArray{jsonObj}, time, timeUnit, keepOnLogout, environment);
}

void DataCache::CacheValue(std::string_view key, const JSONNode& value, int64_t time, TIME_UNIT timeUnit,
                           bool keepOnLogout, Environment environment) {
  CacheJSONObject(key, JSONObject{{"value", value}}, time, timeUnit, keepOnLogout, environment);
}

JSONArray DataCache::GetJSONArray(std::string_view key, bool forceReset, Environment environment) {
  Entry entry;
  return GetJSONArray(key, entry, forceReset, environment);
}

JSONArray DataCache::GetJSONArray(std::string_view key, Entry& cachedData, bool, Environment environment) {
  cachedData = FindEntry(key, environment);
  return cachedData && cachedData->IsValid() ? JSONNode::Parse(cachedData->Data().ToString()).AsArray() : nullptr;
}

JSONObject DataCache::GetJSONObject(std::string_view key, bool forceReset, Environment environment) {
  Entry entry;
  return GetJSONObject(key, entry, forceReset, environment);
}

JSONObject DataCache::GetJSONObject(std::string_view key, Entry& cachedData, bool, Environment environment) {
  cachedData = FindEntry(key, environment);
  const bool hasOne = cachedData && cachedData->IsValid() && cachedData->GetJSONArray().Count() > 0;
  return hasOne ? cachedData->Data()[0].AsObject() : nullptr;
}

JSONNode DataCache::GetValue(std::string_view key, JSONNode defaultValue, bool forceReset, Environment environment) {
  const JSONObject holder = GetJSONObject(key, forceReset, environment);
  return holder.IsNullLike() ? std::move(defaultValue) : holder["value"];
}

bool DataCache::HasDataKey(std::string_view key, Environment environment) {
  return Preferences::HasKey(GetCacheKey(key, environment));
}

void DataCache::RemoveOne(std::string_view key, Environment environment) {
  CheckIfInitialized();
  if (!HasDataKey(key, environment)) return;
  TheMemory().Forget(std::string(key));
  ExecuteOnMainThread(key, [environment](std::string_view removed) {
    DeleteKey(removed, environment);
    StoreKeyList(environment);
  });
}

void DataCache::RemoveAll(Environment environment) {
  CheckIfInitialized();
  const std::vector<std::string> keys = TheMemory().KeyList();
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    try {
      RemoveOne(*key, environment);
    } catch (const std::exception& error) {
      VeltoLog::LogError(error);
    }
  }
}

void DataCache::ClearLists() { TheMemory().ForgetEntries(); }

double DataCache::GetTimeStamp() { return static_cast<double>(engine::Time::WallClockMs()); }

std::string DataCache::GetCacheKey(std::string_view key, Environment environment) {
  if (NeedProdKey(key, environment)) return std::string(key);
  return engine::EnumName(environment.value_or(WorkspaceSettings::GetEnvironment())).append("_").append(key);
}

bool DataCache::NeedProdKey(std::string_view key, Environment environment) {
  return environment.value_or(WorkspaceSettings::GetEnvironment()) == WorkspaceSettings::ENVIRONMENT::PRODUCTION ||
         key == WorkspaceSettings::CACHE_KEY || key == SymbolsManager::CACHE_KEY;
}

void DataCache::CheckIfInitialized() {
  if (!TheMemory().HasKeyList()) Initialize();
}

void DataCache::Initialize() { TheMemory().StartKeyList(ParseKeyList(GetData(KEY_FOR_KEYS, {}))); }

DataCache::Entry DataCache::FindEntry(std::string_view key, Environment environment) {
  CheckIfInitialized();
  if (Entry entry = TheMemory().Find(key)) return entry;
  return HasDataKey(key, environment) ? ReadEntry(key, environment) : nullptr;
}

DataCache::Entry DataCache::ReadEntry(std::string_view key, Environment environment) {
  const std::string text = GetData(key, environment);
  if (text.empty()) return nullptr;
  try {
    const JSONObject json = JSONNode::Parse(text).AsObject();
    if (json.IsNullLike()) throw JSONParseError("The stored text of " + std::string(key) + " is not a JSON object");
    return TheMemory().PutIfAbsent(key, std::make_shared<CachedData>(json));
  } catch (const JSONParseError& error) {
    VeltoLog::LogError(LogSource::Velto, "Error :", error);
    RemoveOne(key, environment);
    return nullptr;
  }
}

void DataCache::StoreEntry(std::string_view key, bool keepOnLogout, Environment environment) {
  // A write that had to wait may find its entry removed.
  const Entry entry = TheMemory().Find(key);
  if (!entry) return;
  std::string text;
  text.reserve(EntryTextRoom);
  entry->ToJSON().WriteToStringBuilder(text, 0, 0, JSON_TEXTMODE::Compact);
  StoreData(key, std::move(text), environment);
  if (!keepOnLogout && TheMemory().List(key)) StoreKeyList(environment);
}

void DataCache::StoreKeyList(Environment environment) {
  JSONArray keys;
  for (std::string& key : TheMemory().KeyList()) keys.Add(std::move(key));
  StoreData(KEY_FOR_KEYS, keys.ToString(), environment);
}

std::string DataCache::GetData(std::string_view key, Environment environment) {
  const std::string storeKey = GetCacheKey(key, environment);
  std::string text = Preferences::GetString(storeKey);
  VeltoLog::Log(LogSource::Velto, "Retrieved Key :", storeKey, "- Value :", Loggable{key, text});
  return text;
}

void DataCache::StoreData(std::string_view key, std::string value, Environment environment) {
  const std::string storeKey = GetCacheKey(key, environment);
  VeltoLog::Log(LogSource::Velto, "Store Key :", storeKey, "- Value :", Loggable{key, value});
  Preferences::SetString(storeKey, std::move(value));
  Preferences::Save();
}

void DataCache::DeleteKey(std::string_view key, Environment environment) {
  const std::string storeKey = GetCacheKey(key, environment);
  VeltoLog::Log(LogSource::Velto, "Delete Key :", storeKey);
  Preferences::DeleteKey(storeKey);
  Preferences::Save();
}

}  // namespace Tovrin::Services::DevTools::Cache
