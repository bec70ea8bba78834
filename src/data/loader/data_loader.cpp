/*
 * Sends requests for data and finds the cached or static data that may answer in their place.
 * GetInternetArray and GetInternetObject apply the offline rule and go through Send, which wraps
 * the post in the replay list's flush when the request asks for it. CacheEntry and StaticData
 * serve the templates in the header, which decide who answers first.
 */
#include "data/loader/data_loader.h"

#include "data/api/request_handler.h"
#include "data/loader/requests_pool.h"
#include "engine/platform/http_client.h"
#include "framework/singletons/velto_static_data.h"

using namespace engine;

namespace Tovrin {
namespace {

RequestsPool& Pool() { return State<RequestsPool>(); }

// "public" may stand anywhere in the route, but case counts: "shop/public/list" passes,
// "Public/list" does not.
bool MaySend(const DataRequest& request) {
  return request.adminUse || request.route.find("public") != std::string::npos;
}

ReplyPromise Post(const DataRequest& request) {
  if (!request.adminUse) {
    return RequestHandler::Post(request.route, request.parameters, request.needSDKInitialized, request.file);
  }
  const RequestTarget target{request.serverUrl, request.useOrgSlug, request.useAppSlug};
  return RequestHandler::PostAsAdmin(request.route, request.parameters, target, request.file);
}

ReplyPromise Send(DataRequest request) {
  if (!request.poolRequest) return Post(request);

  // The caller may change its object while the flush or the post takes its time.
  if (!request.parameters.IsNullLike()) request.parameters = RequestHandler::CopyOf(request.parameters);
  // The post waits for older requests to go first. If the flush fails, nothing is posted and its
  // error becomes this reply's own, so an unresolved host during the flush puts this request on
  // the list as well.
  ReplyPromise reply = Pool().Flush(false).Then([request](bool) { return Post(request); });
  reply.Catch([request](const std::exception_ptr& error) {
    if (MessageOf(error) != HttpReply::UnresolvedHost) return;
    Pool().AddRequest({request.route, request.parameters, request.useAppSlug});
  });
  // The caller still sees the failure, even when the request has joined the list.
  return reply;
}

JSONObject ObjectIn(const APIResponse& reply, const std::string& dataKey) {
  return dataKey.empty() ? reply.Data : reply.Data[dataKey].AsObject();
}

}  // namespace

Promise<JSONArray> DataLoader::GetJSONArray(const DataRequest& request) {
  return LoadArray<JSONArray>(request, true, std::identity(), [](const DataRequest& asked, JSONArray& items) {
    DataCache::CacheJSONArray(asked.cacheKey, items, asked.nbCacheTime, asked.timeUnit, false, asked.environment);
  });
}

Promise<JSONArray> DataLoader::GetInternetArray(const DataRequest& request, bool isList) {
  if (!MaySend(request)) return Promise<JSONArray>::Rejected(std::runtime_error("OFFLINE SELECTED"));
  return Send(request).Then([dataKey = request.dataKey, isList](const std::shared_ptr<APIResponse>& reply) {
    // Wrapped so that LoadArray can treat one object like a list: {"id": 7} becomes [{"id": 7}].
    // Checked before wrapping, because an array around a null would pass LoadArray's own check.
    if (!isList) return JSONArray{Required(ObjectIn(*reply, dataKey))};
    if (dataKey.empty()) throw std::runtime_error("dataKey should be defined");
    return reply->Data[dataKey].AsArray();
  });
}

Promise<JSONObject> DataLoader::GetInternetObject(const DataRequest& request) {
  if (!MaySend(request)) return Promise<JSONObject>::Rejected(std::runtime_error("SETUP NO INTERNET"));
  return Send(request).Then(
      [dataKey = request.dataKey](const auto& reply) { return Required(ObjectIn(*reply, dataKey)); });
}

Promise<bool> DataLoader::FlushRequestsPool(bool isSDKInit) { return Pool().Flush(isSDKInit); }

DataCache::Entry DataLoader::CacheEntry(const DataRequest& request) {
  DataCache::Entry entry;
  if (HasCache(request)) DataCache::GetJSONObject(request.cacheKey, entry, false, request.environment);
  // An entry that holds something else, such as a map cached under the same key, counts as none.
  return entry && entry->Data().IsArray() ? entry : nullptr;
}

JSONNode DataLoader::StaticData(const DataRequest& request) {
  // Null makes LoadArray and GetMap wait for the network's answer.
  if (IsForced(request) || request.pathInStreamingAssets.empty()) return nullptr;
  return VeltoStaticData::Instance().GetJSON(request.pathInStreamingAssets);
}

}  // namespace Tovrin
