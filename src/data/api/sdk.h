#pragma once

#include "data/api/api_response.h"

namespace Tovrin {

/// The start of the back-office client, for which every request waits. Main thread only.
class SDK {
public:
  /// The first start of a run, or the first after a failed one, flushes the replay list when it asks for
  /// `autoCreateAccount`. Later starts that ask for it wait for that first one, and the others go on at once.
  /// A failed flush is logged and does not fail the start.
  static engine::Promise<LoginResponse> Init(bool autoCreateAccount = true, bool isAdmin = false,
                                             bool isSDKInit = false);

  /// Starts with and without account creation, and resolves with true after the latter. Failures are only logged.
  static engine::Promise<bool> InitServices();

  /// Posts an empty form to the production address.
  static engine::Promise<JSONNode> Ping();

  /// The start keeps nothing in the cache.
  static void ClearCache() {}
};

}  // namespace Tovrin
