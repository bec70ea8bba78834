#pragma once

#include "data/api/api_response.h"
#include "data/variants/gorble.h"

namespace Tovrin {

/// The client of the app-variant service. Every request is administrative, so it needs an open member session and fails
/// as RequestHandler::PostAsAdmin does. Main thread only.
class GorbleController {
public:
  using List = RecordList<Gorble>;

  /// The service's address, from the settings.
  static std::string BASE_URL();

  static bool IsInitialized();
  /// The list as it was last fetched.
  static const List& Gorbles();

  /// Fetches the list once. After a failure it stays rejected, and GetAll asks the service each time.
  static engine::Promise<> Init();
  /// The organisation's variants: the stored list, unless `force`.
  static engine::Promise<List> GetAll(bool force = false);
  static engine::Promise<List> Refresh() { return GetAll(true); }

  /// The variant that is attached to the application's version.
  static engine::Promise<std::shared_ptr<Gorble>> GetAppGorble(const std::string& appSlug, PLATFORM platform);
  static ReplyPromise Set(const std::string& gorbleId, const std::string& appSlug, PLATFORM platform);
  /// Lets the service choose one.
  static engine::Promise<std::shared_ptr<Gorble>> Choose(const std::string& appSlug, PLATFORM platform);
};

}  // namespace Tovrin
