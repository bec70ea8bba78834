/*
 * Carries a request from route and parameters to a settled APIResponse. Post and PostAsAdmin copy
 * the caller's parameters, wait for Init, add what their kind of request needs and hand over to
 * Send. Init first waits for SDK::Init and then collects the address, timeout and slugs in a
 * Context. Send posts the request and lets ResolvePromise settle the promise that the caller
 * holds. The selected application is read only after the SDK's start has resolved.
 */
#include "data/api/request_handler.h"

#include <fmt/core.h>

#include "data/api/sdk.h"
#include "data/applications/application_controller.h"
#include "data/cache/data_cache.h"
#include "data/language/language_converter.h"
#include "data/members/member_controller.h"
#include "data/web/secrets.h"
#include "data/web/web_request.h"
#include "framework/log/velto_log.h"

using namespace engine;

namespace Tovrin {
namespace {

using Context = RequestHandler::Context;

// Keeps a missing key apart from an empty value, a difference that GetURL uses to choose the path
// segment.
std::optional<std::string> Lookup(const Context& context, std::string_view key) {
  const std::string* value = context.Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

// Without a selected application, or with both slug flags off, the context holds only the address
// and the timeout, and GetURL falls back to "api".
Context ContextFor(const RequestTarget& target) {
  const WorkspaceSettings& settings = WorkspaceSettings::Get();
  Context context{{"ProdServerURL", target.serverUrl.empty() ? settings.GetUrl(target.environment) : target.serverUrl},
                  {"RequestTimeout", std::to_string(settings.RequestTimeout)}};

  const bool usesSlug = target.useOrgSlug || target.useAppSlug;
  const auto application = usesSlug ? ApplicationController::GetSelectedApplication() : nullptr;
  if (!application) return context;
  if (target.useAppSlug) {
    if (application->Slug) context.Set("AppSlug", *application->Slug);
    context.Set("VersionNumber", application->VersionNumber);
  }
  // Set when either flag is on: useAppSlug alone still brings the organization's slug, while
  // useOrgSlug alone leaves out the application's slug and version.
  context.Set("OrgSlug", application->OrgSlug);
  return context;
}

// The context must hold "ProdServerURL" and "RequestTimeout", as ContextFor ensures; value()
// throws without them. The timeout is turned back into a number here because a Context carries
// only strings.
ReplyPromise Send(const std::string& route, const Context& context, const JSONObject& parameters,
                  const Attachment& file, bool isAdmin) {
  const std::string url = RequestHandler::GetURL(route, Lookup(context, "ProdServerURL").value(),
                                                 Lookup(context, "OrgSlug"), Lookup(context, "AppSlug"));
  VeltoLog::Log(LogSource::Web, fmt::format("[POST][-->][{:.0f}][{}]", DataCache::GetTimeStamp(), url),
                Secrets::PrintWithout(parameters));

  // The callbacks hold copies of this promise, which share its outcome with the one returned to
  // the caller.
  ReplyPromise reply;
  WebRequest::PostRequest(url, parameters, std::stoi(Lookup(context, "RequestTimeout").value()), file)
      .Then([=](const JSONNode& answer) { RequestHandler::ResolvePromise(url, answer, reply, isAdmin); })
      .Catch([=](const std::exception_ptr& error) {
        VeltoLog::LogError(LogSource::Web, fmt::format("[POST][<--][{}] ERROR :", url), MessageOf(error));
        reply.Reject(error);
      });
  return reply;
}

}  // namespace

// Asks for account creation unless the caller declines it or the route contains "public" anywhere,
// so "/public/list" goes without.
ReplyPromise RequestHandler::Post(std::string route, const JSONObject& parameters, bool needSDKInitialized,
                                  Attachment file) {
  const bool autoCreateAccount = needSDKInitialized && route.find("public") == route.npos;
  // The parameters are copied at the call, since the request goes out later and the additions must
  // not reach the caller's object.
  return Init(autoCreateAccount, false).Then([route, file, sent = CopyOf(parameters)](const Context& context) mutable {
    // Taken after the wait for Init, so the timestamp tells when the request is sent and not when
    // it was asked for.
    if (route.find("signed") != route.npos) sent.Add("timestamp", DataCache::GetTimeStamp());
    return Send(route, context, AddParameters(sent, Lookup(context, "VersionNumber")), file, false);
  });
}

// The same environment selects the session to check, the server address unless one is given, and
// the credentials to add. Changing it for only one of them would pair a token with another back
// office.
ReplyPromise RequestHandler::PostAsAdmin(std::string route, const JSONObject& parameters, RequestTarget target,
                                         Attachment file, bool noCredentials) {
  // With noCredentials only this check is skipped; AddAdminParameters still adds the session's
  // device and token. Otherwise a closed session is rejected before Init, so nothing is sent.
  if (!noCredentials && !MemberController::IsSessionOpen(target.environment)) {
    const TovrinError error(ERROR_STATUS::NOT_LOGGED_IN, "You are not logged in.");
    MemberController::LogOut();
    VeltoLog::Log(LogSource::Web, error);
    return ReplyPromise::Rejected(error);
  }
  return Init(false, true, target).Then([route, file, target, sent = CopyOf(parameters)](const Context& context) {
    return Send(route, context, AddAdminParameters(sent, target.environment), file, true);
  });
}

Promise<Context> RequestHandler::Init(bool autoCreateAccount, bool isAdmin, RequestTarget target) {
  // The target is captured by value because the context is made only when the start resolves.
  return SDK::Init(autoCreateAccount, isAdmin, false).Then([target](const LoginResponse&) {
    return ContextFor(target);
  });
}

// With slugs "acme" and "quiz", the route "/user/login" gives the base followed by
// "/acme.quiz/user/login"; with "acme" alone it gives "/acme/user/login". No slash is put before
// the route, so a relative one must bring its own. A slug that is present but empty still counts
// as present.
std::string RequestHandler::GetURL(const std::string& route, const std::string& base, const Slug& orgSlug,
                                   const Slug& appSlug) {
  if (route.starts_with("http://") || route.starts_with("https://")) return route;
  const std::string segment =
      orgSlug && appSlug ? *orgSlug + "." + *appSlug : orgSlug.value_or(appSlug.value_or("api"));
  return base + "/" + segment + route;
}

JSONObject RequestHandler::AddParameters(JSONObject parameters, const std::optional<std::string>& versionNumber) {
  parameters.Add("app_version", versionNumber);
  parameters.Add("language", LanguageConverter::GetFromDictionnary(false));
  parameters.Add("device", "android");
  return parameters;
}

JSONObject RequestHandler::AddAdminParameters(JSONObject parameters,
                                              std::optional<WorkspaceSettings::ENVIRONMENT> environment) {
  const MemberSession& session = MemberController::Session(environment);
  parameters.Add("device", "editor");
  parameters.Add("deviceId", session.DeviceId);
  parameters.Add("token", session.Token);
  return parameters;
}

// Returning from the function given to SettleBy resolves the promise, and throwing rejects it. An
// answer that is not an object becomes null, on which the APIResponse constructor throws.
void RequestHandler::ResolvePromise(const std::string& url, const JSONNode& answer, const ReplyPromise& promise,
                                    bool isAdmin) {
  promise.SettleBy([&] {
    auto reply = std::make_shared<APIResponse>(answer.IsObject() ? answer.AsObject() : nullptr);
    // Logged before the status is examined, so failed replies appear in the log too.
    VeltoLog::Log(LogSource::Web, fmt::format("[POST][<--][{}]", url), Secrets::PrintWithout(reply->ToJSON()));
    if (reply->IsSuccess()) return reply;

    // Only a member's request ends the session. The same code in reply to Post is merely passed on
    // as the rejection.
    if (isAdmin && reply->FirstError().Code == ERROR_STATUS::WRONG_TOKEN) MemberController::LogOut();
    throw reply->FirstError();
  });
}

// The additions fill the object they are given, even though it is passed by value, so a plain copy
// would not protect the caller's parameters.
JSONObject RequestHandler::CopyOf(const JSONObject& parameters) {
  JSONObject copy;
  for (const auto& [key, value] : parameters) copy.Set(key, value);
  return copy;
}

}  // namespace Tovrin
