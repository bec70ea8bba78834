#pragma once

#include "data/api/api_response.h"
#include "data/settings/workspace_settings.h"
#include "data/web/form_file.h"
#include "framework/collections/dictionary.h"

namespace Tovrin {

/// Where a request goes: a back office, and the selected application within it.
struct RequestTarget {
  /// Empty for the address of the workspace settings.
  std::string serverUrl = {};
  bool useOrgSlug = true;
  bool useAppSlug = true;
  std::optional<WorkspaceSettings::ENVIRONMENT> environment = {};
};

/// Turns a route and its parameters into one post to the back office, and the answer into an APIResponse.
///
/// A failed reply rejects with its first TovrinError; a failed transport, or an answer that is no reply, with a plain
/// exception. The caller's parameters are not changed, and no secret is logged. Main thread only.
class RequestHandler {
public:
  /// "ProdServerURL" and "RequestTimeout"; with a selected application also "AppSlug", "VersionNumber" and "OrgSlug".
  using Context = Dictionary<std::string, std::string>;
  using Slug = std::optional<std::string>;

  /// On behalf of the installed game: adds its version, the language and the kind of device.
  static ReplyPromise Post(std::string route, const JSONObject& parameters = nullptr, bool needSDKInitialized = true,
                           Attachment file = nullptr);

  /// On behalf of a member: adds the session's device and token. Unless `noCredentials`, a closed session rejects at
  /// once with NOT_LOGGED_IN. A reply of WRONG_TOKEN closes the session.
  static ReplyPromise PostAsAdmin(std::string route, const JSONObject& parameters = nullptr, RequestTarget target = {},
                                  Attachment file = nullptr, bool noCredentials = false);

  /// Waits for SDK::Init, and gives what one request needs to know.
  static engine::Promise<Context> Init(bool autoCreateAccount, bool isAdmin, RequestTarget target = {});

  /// An absolute route stands as it is. Any other goes under "org.app", under the one slug that there is, or "api".
  static std::string GetURL(const std::string& route, const std::string& base, const Slug& orgSlug,
                            const Slug& appSlug);

  /// These fill the object that they are given, and return it.
  static JSONObject AddParameters(JSONObject parameters, const std::optional<std::string>& versionNumber);
  static JSONObject AddAdminParameters(JSONObject parameters,
                                       std::optional<WorkspaceSettings::ENVIRONMENT> environment = {});

  /// Logs the answer and settles `promise` by it.
  static void ResolvePromise(const std::string& url, const JSONNode& answer, const ReplyPromise& promise, bool isAdmin);

  /// A new object with the same members; an empty one for none.
  static JSONObject CopyOf(const JSONObject& parameters);
};

}  // namespace Tovrin
