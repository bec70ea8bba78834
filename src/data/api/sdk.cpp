/*
 * Runs the SDK's start once and shares its promise among the requests that wait for it. Init
 * either answers at once, returns the shared promise or begins a start, which reads the selected
 * application and may flush the pool of kept requests. A failed start is remembered as such, so
 * the next call of Init can begin another.
 */
#include "data/api/sdk.h"

#include "data/applications/application_controller.h"
#include "data/loader/data_loader.h"
#include "data/web/web_request.h"
#include "framework/log/velto_log.h"

using namespace engine;

namespace Tovrin {
namespace {

// The promise stays stored after a failure, and hasFailed is what marks it as no longer usable.
struct Start {
  std::optional<Promise<LoginResponse>> initPromise;
  bool hasFailed = false;
};

// The text is kept as a view and must outlive the callback, as the string literals passed below
// do.
auto LogFailure(std::string_view what) {
  return [what](const std::exception_ptr& error) { VeltoLog::Log(LogSource::Velto, what, MessageOf(error)); };
}

/// Throws when the selected application cannot be read, which is how a start fails.
Promise<> Prepare(bool autoCreateAccount) {
  // Called only for its exception; the result is not needed.
  ApplicationController::GetSelectedApplication();
  if (!autoCreateAccount) return Promise<>::Resolved();
  return DataLoader::FlushRequestsPool(true).Catch([](const std::exception_ptr& error) {
    VeltoLog::Log("Failed to flush the requests queue");
    VeltoLog::Log(MessageOf(error));
  });
}

}  // namespace

Promise<LoginResponse> SDK::Init(bool autoCreateAccount, bool /*isAdmin*/, bool isSDKInit) {
  Start& start = State<Start>();
  const bool hasStarted = start.initPromise && !start.hasFailed;
  // A caller that needs no account does not wait for a start that is still running.
  if (isSDKInit || (hasStarted && !autoCreateAccount)) {
    return Promise<LoginResponse>::Resolved(LoginResponse::ValidResponse());
  }
  if (hasStarted) return *start.initPromise;

  // Stored before anything runs, because the flush's own requests come through here.
  Promise<LoginResponse> shared;
  start = {shared, false};
  // Attached before the promise is settled, so that the handler is in place for a failure during
  // Prepare.
  shared.Catch([](const std::exception_ptr& error) {
    VeltoLog::Log(MessageOf(error));
    State<Start>().hasFailed = true;
  });
  // SettleBy also turns an exception thrown directly by Prepare into a rejection.
  shared.SettleBy([&] { return Prepare(autoCreateAccount).Then(&LoginResponse::ValidResponse); });
  return shared;
}

Promise<bool> SDK::InitServices() {
  // Account creation comes first because the call that begins the start decides whether Prepare
  // flushes. In the reverse order Init(true) would join a start that had skipped the flush.
  Init(true).Catch(LogFailure("Failed to init the SDK with account creation"));
  return Init(false).Catch(LogFailure("Failed to init the SDK without account creation")).Then([] {
    ApplicationController::GetSelectedApplication();
    return true;
  });
}

// Posts straight to the production address without RequestHandler, so it neither waits for Init
// nor adds slugs, and gives the raw JSON answer.
Promise<JSONNode> SDK::Ping() {
  return WebRequest::PostRequest(WorkspaceSettings::Instance().GetUrl(WorkspaceSettings::ENVIRONMENT::PRODUCTION), {});
}

}  // namespace Tovrin
