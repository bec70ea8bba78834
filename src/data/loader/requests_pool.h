#pragma once

#include "data/api/api_request.h"
#include "engine/core/promise.h"

namespace Tovrin {

/// The replay list: requests that found no host, kept across restarts and sent again one at a time, oldest first.
/// A request whose own parameters hold a password or a token is never stored, and so waits only until the run ends.
/// The list must outlive its flushes.
class RequestsPool {
public:
  static constexpr std::string_view CACHE_KEY = "POOLED_REQUESTS";

  /// Loads the stored list.
  RequestsPool();

  void AddRequest(APIRequest request);

  /// Resolves with true once the list is empty. A request that the back office calls done, or can never accept, is
  /// dropped; any other failure rejects the flush and leaves that request first. A flush that finds another under way
  /// shares its outcome.
  engine::Promise<bool> Flush(bool isSDKInit);

private:
  void SendRest(bool isSDKInit);
  /// Drops the head or fails the flush, by the head's outcome. True when the flush goes on.
  bool Conclude(const std::exception_ptr& error);
  engine::Promise<bool> EndFlush();
  void Store() const;

  RecordList<APIRequest> _pooledRequests;
  std::optional<engine::Promise<bool>> _flush;
};

}  // namespace Tovrin
