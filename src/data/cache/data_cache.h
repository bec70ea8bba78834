#pragma once

#include "data/cache/cached_data.h"
#include "data/settings/workspace_settings.h"
#include "framework/collections/dictionnary_extensions.h"

namespace Tovrin::Services::DevTools::Cache {

/// JSON data with a lifetime, kept by key in the preferences with a map in memory in front. Outside production, the
/// stored key begins with the environment's name.
///
/// Any thread may call it. The memory changes at once, and the preferences are written on the main thread: inside the
/// call, or for another thread's call in the next frame. The cache keeps the very array or object that it is given,
/// so another thread must not change that afterwards.
///
/// An entry that is absent or has expired reads as none. One whose stored text is unreadable is logged and removed.
/// The readers' `forceReset` has no effect.
class DataCache {
public:
  using Environment = std::optional<WorkspaceSettings::ENVIRONMENT>;
  using Entry = std::shared_ptr<CachedData>;

  /// The stored list of the keys that RemoveAll removes.
  static constexpr std::string_view KEY_FOR_KEYS = "key_for_keys";
  /// The `time` of an entry that never expires.
  static constexpr int64_t Forever = -1;

  static void CacheJSONArray(std::string_view key, JSONArray array, int64_t time, TIME_UNIT timeUnit,
                             bool keepOnLogout = false, Environment environment = {});
  static void CacheJSONObject(std::string_view key, const JSONObject& jsonObj, int64_t time, TIME_UNIT timeUnit,
                              bool keepOnLogout = false, Environment environment = {});
  /// Caches {"value": value}.
  static void CacheValue(std::string_view key, const JSONNode& value, int64_t time, TIME_UNIT timeUnit,
                         bool keepOnLogout = false, Environment environment = {});

  /// Takes a RecordList or an optional one; an absent list removes the key.
  template <class T>
  static void CacheList(std::string_view key, const RecordList<T>& list, int64_t time, TIME_UNIT timeUnit,
                        bool keepOnLogout = false, Environment environment = {}) {
    const JSONArray array = Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(list);
    CacheJSONArray(key, array, time, timeUnit, keepOnLogout, environment);
  }
  template <class T>
  static void CacheList(std::string_view key, const std::optional<RecordList<T>>& list, int64_t time,
                        TIME_UNIT timeUnit, bool keepOnLogout = false, Environment environment = {}) {
    list ? CacheList(key, *list, time, timeUnit, keepOnLogout, environment) : RemoveOne(key, environment);
  }
  template <class T>
  static void CacheOne(std::string_view key, const std::shared_ptr<T>& obj, int64_t time, TIME_UNIT timeUnit,
                       bool keepOnLogout = false, Environment environment = {}) {
    CacheJSONArray(key, JSONArray{obj}, time, timeUnit, keepOnLogout, environment);
  }
  template <class T>
  static void CacheDictionary(std::string_view key, const RecordMap<T>& map, int64_t time, TIME_UNIT timeUnit,
                              bool keepOnLogout = false, Environment environment = {}) {
    const JSONObject json = Tools::Extensions::DictionnaryExtensions::ConvertToJSON(map);
    CacheJSONObject(key, json, time, timeUnit, keepOnLogout, environment);
  }
  template <class T>
  static void CacheListedDictionary(std::string_view key, const RecordListMap<T>& map, int64_t time, TIME_UNIT timeUnit,
                                    bool keepOnLogout = false, Environment environment = {}) {
    const JSONObject json = Tools::Extensions::DictionnaryExtensions::ConvertToJSON(map);
    CacheJSONObject(key, json, time, timeUnit, keepOnLogout, environment);
  }

  // The forms with `cachedData` also hand out the entry itself, expired or not, or null when there is none.

  /// A copy of the entry's data.
  static JSONArray GetJSONArray(std::string_view key, bool forceReset = false, Environment environment = {});
  static JSONArray GetJSONArray(std::string_view key, Entry& cachedData, bool forceReset = false,
                                Environment environment = {});
  /// The first element of the entry's data. It is no copy: later reads see what is changed in it.
  static JSONObject GetJSONObject(std::string_view key, bool forceReset = false, Environment environment = {});
  static JSONObject GetJSONObject(std::string_view key, Entry& cachedData, bool forceReset = false,
                                  Environment environment = {});
  /// What CacheValue stored.
  static JSONNode GetValue(std::string_view key, JSONNode defaultValue = {}, bool forceReset = false,
                           Environment environment = {});

  template <class T>
  static std::optional<RecordList<T>> GetList(std::string_view key, Entry& cachedData, bool /*forceReset*/ = false,
                                              Environment environment = {}) {
    cachedData = FindEntry(key, environment);
    return cachedData && cachedData->IsValid() ? cachedData->ConvertToList<T>() : std::nullopt;
  }
  template <class T>
  static std::optional<RecordList<T>> GetList(std::string_view key, bool forceReset = false,
                                              Environment environment = {}) {
    Entry entry;
    return GetList<T>(key, entry, forceReset, environment);
  }
  template <class T>
  static std::shared_ptr<T> GetOne(std::string_view key, bool forceReset = false, Environment environment = {}) {
    const auto list = GetList<T>(key, forceReset, environment);
    return list && !list->empty() ? list->front() : nullptr;
  }
  template <class T>
  static std::optional<RecordMap<T>> GetDictionary(std::string_view key, bool forceReset = false,
                                                   Environment environment = {}) {
    const JSONObject json = GetJSONObject(key, forceReset, environment);
    if (json.IsNullLike()) return std::nullopt;
    return Tools::Extensions::JSONExtensions::ConvertIntoDictionary<T>(json);
  }
  template <class T>
  static std::optional<RecordListMap<T>> GetListedDictionary(std::string_view key, bool forceReset = false,
                                                             Environment environment = {}) {
    const JSONObject json = GetJSONObject(key, forceReset, environment);
    if (json.IsNullLike()) return std::nullopt;
    return Tools::Extensions::JSONExtensions::ConvertIntoListedDictionary<T>(json);
  }

  /// Whether the preferences hold the key, valid or not.
  static bool HasDataKey(std::string_view key, Environment environment = {});

  /// Does nothing for a key that is not in the preferences yet.
  static void RemoveOne(std::string_view key, Environment environment = {});
  /// The clean-up at logout: removes every entry that was not cached with `keepOnLogout`.
  static void RemoveAll(Environment environment = {});
  /// Forgets the entries in memory only.
  static void ClearLists();

  /// The wall clock in whole milliseconds since 1970, UTC.
  static double GetTimeStamp();

  /// The key under which the preferences hold `key`.
  static std::string GetCacheKey(std::string_view key, Environment environment = {});
  static bool NeedProdKey(std::string_view key, Environment environment = {});

private:
  static void CheckIfInitialized();
  static void Initialize();
  static Entry FindEntry(std::string_view key, Environment environment);
  static Entry ReadEntry(std::string_view key, Environment environment);
  static void StoreEntry(std::string_view key, bool keepOnLogout, Environment environment);
  static void StoreKeyList(Environment environment);
  static std::string GetData(std::string_view key, Environment environment);
  static void StoreData(std::string_view key, std::string value, Environment environment);
  static void DeleteKey(std::string_view key, Environment environment);
};

}  // namespace Tovrin::Services::DevTools::Cache

namespace Tovrin {
using Services::DevTools::Cache::DataCache;
}
