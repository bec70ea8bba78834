#pragma once

#include "data/cache/data_cache.h"
#include "data/web/form_file.h"
#include "engine/core/promise.h"
#include "engine/core/promised.h"

namespace Tovrin {

/// What to fetch, and where to look before the network. An empty text is an absent one.
struct DataRequest {
  std::string route;
  /// Where the items are in the reply's data; without it they are the whole data.
  std::string dataKey = {};
  /// For an administrative request only, as are the two slugs.
  std::string serverUrl = {};
  JSONObject parameters = nullptr;
  /// Without it nothing is read from the cache or written to it.
  std::string cacheKey = {};
  bool useOrgSlug = true;
  bool useAppSlug = true;
  /// The key of the static data that answers while the cache is empty.
  std::string pathInStreamingAssets = {};
  bool adminUse = false;
  /// Flushes the replay list first, and joins it when the host is not found.
  bool poolRequest = false;
  /// Together with `adminUse`: neither the cache nor the static data answer.
  bool forceReset = false;
  bool needSDKInitialized = true;
  Attachment file = nullptr;
  int nbCacheTime = 3;
  TIME_UNIT timeUnit = TIME_UNIT::Hours;
  /// Of the cache entry. The request itself always uses the current one.
  DataCache::Environment environment = {};
};

/// The cache-first way to the back office's data. Main thread only.
///
/// A valid cache entry answers at once, and nothing is sent. Otherwise the request goes out and its answer is cached;
/// meanwhile an expired entry, or else the static data, answers at once, and a failure then reaches nobody.
///
/// The offline rule: a request leaves the device only when it is administrative or its route is public. Any other is
/// rejected at once, with "OFFLINE SELECTED", or with "SETUP NO INTERNET" for an object or a map.
class DataLoader {
public:
  /// The first item, or null.
  template <class T>
  static engine::Promise<std::shared_ptr<T>> GetOne(const DataRequest& request) {
    return GetData<T>(request, false).Then([](const RecordList<T>& items) {
      return items.empty() ? nullptr : items.front();
    });
  }

  template <class T>
  static engine::Promise<RecordList<T>> GetList(const DataRequest& request) {
    return GetData<T>(request, true);
  }

  /// A fresh item that IsSame as a cached one updates that one, which takes its place.
  template <class T>
  static engine::Promise<RecordList<T>> GetData(const DataRequest& request, bool isList) {
    const auto convert = [](const JSONArray& items) {
      return *Tools::Extensions::JSONExtensions::ConvertIntoList<T>(items);
    };
    return LoadArray<RecordList<T>>(request, isList, convert, &KeepRecords<T>);
  }

  /// As GetList, with the items left as JSON and nothing merged.
  static engine::Promise<JSONArray> GetJSONArray(const DataRequest& request);

  /// An expired entry does not answer, and no file is sent. A fresh map is given as the cache reads it back.
  template <class T>
  static engine::Promise<RecordMap<T>> GetMap(DataRequest request) {
    using Tools::Extensions::JSONExtensions::ConvertIntoDictionary;
    request.file = nullptr;
    const auto keep = [request](const JSONObject& object) {
      RecordMap<T> map = ConvertIntoDictionary<T>(Required(object));
      if (HasCache(request)) {
        DataCache::CacheDictionary(request.cacheKey, map, request.nbCacheTime, request.timeUnit, false,
                                   request.environment);
      }
      return map;
    };
    return engine::Promised([&] {
      using Result = engine::Promise<RecordMap<T>>;
      if (const auto map = IsForced(request) ? std::nullopt : CachedMap<T>(request)) return Result::Resolved(*map);

      const Result fresh = GetInternetObject(request).Then(keep).Then(
          [request](const RecordMap<T>& map) { return CachedMap<T>(request).value_or(map); });
      const JSONObject shipped = StaticData(request).AsObject();
      return shipped.IsNullLike() ? fresh : Result::Resolved(keep(shipped));
    });
  }

  /// The network alone. Without `isList` the array holds the one object; with it, a `dataKey` is required. Items of
  /// the wrong kind reject.
  static engine::Promise<JSONArray> GetInternetArray(const DataRequest& request, bool isList);
  static engine::Promise<JSONObject> GetInternetObject(const DataRequest& request);

  static engine::Promise<bool> FlushRequestsPool(bool isSDKInit = false);

private:
  static bool HasCache(const DataRequest& request) { return !request.cacheKey.empty(); }
  static bool IsForced(const DataRequest& request) { return request.adminUse && request.forceReset; }
  /// Expired or not; null when there is none that holds an array.
  static DataCache::Entry CacheEntry(const DataRequest& request);
  /// Nothing when there is no valid entry.
  template <class T>
  static std::optional<RecordMap<T>> CachedMap(const DataRequest& request) {
    return HasCache(request) ? DataCache::GetDictionary<T>(request.cacheKey, false, request.environment) : std::nullopt;
  }
  /// None when the request has none, or is forced.
  static JSONNode StaticData(const DataRequest& request);

  /// Items of the wrong kind fail the request, so that they never replace good ones in the cache.
  template <class Json>
  static const Json& Required(const Json& items) {
    if (items.IsNullLike()) throw std::runtime_error("The reply does not hold the data that was asked for.");
    return items;
  }

  /// `keep` caches new items, and may change them; it is only called for a request with a cache key.
  template <class Items, class Convert>
  static engine::Promise<Items> LoadArray(const DataRequest& request, bool isList, Convert convert,
                                          void (*keep)(const DataRequest&, Items&)) {
    const auto adopt = [=](const JSONArray& array) {
      Items items = convert(Required(array));
      if (HasCache(request)) keep(request, items);
      return items;
    };
    return engine::Promised([&] {
      using Result = engine::Promise<Items>;
      const DataCache::Entry entry = IsForced(request) ? nullptr : CacheEntry(request);
      if (entry && entry->IsValid()) return Result::Resolved(convert(entry->GetJSONArray()));

      const Result fresh = GetInternetArray(request, isList).Then(adopt);
      if (entry) return Result::Resolved(convert(entry->GetJSONArray()));
      const JSONArray shipped = StaticData(request).AsArray();
      return shipped.IsNullLike() ? fresh : Result::Resolved(adopt(shipped));
    });
  }

  template <class T>
  static void KeepRecords(const DataRequest& request, RecordList<T>& items) {
    if (const DataCache::Entry entry = CacheEntry(request)) {
      const RecordList<T> cached = *entry->ConvertToList<T>();
      for (std::shared_ptr<T>& item : items) {
        const auto same = std::ranges::find_if(cached, [&](const auto& old) { return item->IsSame(*old); });
        if (same == cached.end()) continue;
        (*same)->Update(*item);
        item = *same;
      }
    }
    DataCache::CacheList(request.cacheKey, items, request.nbCacheTime, request.timeUnit, false, request.environment);
  }
};

}  // namespace Tovrin
