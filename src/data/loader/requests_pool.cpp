/*
 * Replays the listed requests in order and writes the list to the cache after each change. Flush
 * opens a promise that callers share, SendRest posts the head, and Conclude either drops it or
 * ends the flush with its error. `_flush` holds a value exactly while a flush is under way.
 */
#include "data/loader/requests_pool.h"

#include "data/api/request_handler.h"
#include "data/cache/data_cache.h"
#include "data/web/secrets.h"

using namespace engine;

namespace Tovrin {
namespace {

ReplyPromise Replay(const APIRequest& request, bool isSDKInit) {
  // A flush made by the SDK's start passes false here, so that its posts do not require an
  // initialized SDK.
  if (!request.UseAdmin()) return RequestHandler::Post(request.Route, request.Parameters, !isSDKInit);
  return RequestHandler::PostAsAdmin(request.Route, request.Parameters, {.useAppSlug = request.UseAppSlug});
}

// A null error stands for success.
bool CountsAsDone(const std::exception_ptr& error) {
  using enum ERROR_STATUS;
  const auto code = TovrinError::CodeOf(error);
  return !error || code == ALREADY_OPERATED || code == UNGIVEN_X || code == USER_NOT_FOUND || code == WRONG_TOKEN ||
         code == NOT_LOGGED_IN;
}

}  // namespace

RequestsPool::RequestsPool()
    : _pooledRequests(DataCache::GetList<APIRequest>(CACHE_KEY).value_or(RecordList<APIRequest>())) {}

void RequestsPool::AddRequest(APIRequest request) {
  // This may happen during a flush: the head stays in place, and SendRest reaches the new request
  // before it resolves.
  _pooledRequests.push_back(std::make_shared<APIRequest>(std::move(request)));
  Store();
}

Promise<bool> RequestsPool::Flush(bool isSDKInit) {
  // A start that finds a flush under way was set off by that flush's own request, which waits for the start.
  if (_flush) return isSDKInit ? Promise<bool>::Resolved(true) : *_flush;

  // Set before SendRest, which may end the flush at once, as with an empty list. The local copy is
  // still there to return after `_flush` has been emptied.
  Promise<bool> flush = _flush.emplace();
  SendRest(isSDKInit);
  return flush;
}

void RequestsPool::SendRest(bool isSDKInit) {
  // A loop for the requests that are refused on the spot, so that a long list cannot exhaust the stack.
  while (!_pooledRequests.empty()) {
    const ReplyPromise reply = Replay(*_pooledRequests.front(), isSDKInit);
    if (!reply.IsSettled()) {
      const auto goOn = [this, isSDKInit](const std::exception_ptr& error) {
        if (Conclude(error)) SendRest(isSDKInit);
      };
      reply.Then([goOn](const auto&) { goOn(nullptr); });
      reply.Catch(goOn);
      return;
    }
    if (!Conclude(reply.Error())) return;
  }
  EndFlush().Resolve(true);
}

bool RequestsPool::Conclude(const std::exception_ptr& error) {
  if (!CountsAsDone(error)) {
    EndFlush().Reject(error);
    return false;
  }
  // Dropped only once its outcome is known, so a stored request outlasts a run that ends before
  // the answer.
  _pooledRequests.erase(_pooledRequests.begin());
  Store();
  return true;
}

// Empties `_flush` before the caller settles the promise, so a callback that flushes again starts
// a new flush.
Promise<bool> RequestsPool::EndFlush() { return *std::exchange(_flush, std::nullopt); }

void RequestsPool::Store() const {
  // Filters a copy, since the requests left out of the store must stay in this run's list.
  RecordList<APIRequest> stored = _pooledRequests;
  std::erase_if(stored, [](const auto& request) { return Secrets::HoldsOne(request->Parameters); });
  DataCache::CacheList(CACHE_KEY, stored, DataCache::Forever, TIME_UNIT::Milliseconds);
}

}  // namespace Tovrin
