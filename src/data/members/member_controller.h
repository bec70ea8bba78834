#pragma once

#include "data/api/api_response.h"
#include "data/members/member_profile.h"
#include "data/members/member_session.h"

namespace Tovrin {

/// Logs a member of staff in to the back office, and holds one session for each environment. Main thread only.
class MemberController {
public:
  /// Without an environment, the current one's.
  static MemberSession& Session(std::optional<WorkspaceSettings::ENVIRONMENT> environment = {});
  static bool IsSessionOpen(std::optional<WorkspaceSettings::ENVIRONMENT> environment = {}) {
    return Session(environment).IsOpen();
  }
  static void LogOut() { Session().Close(); }

  /// Opens the production session. While a session is open it sends nothing and resolves with null.
  static ReplyPromise Login(const std::string& mail, const std::string& password);

  /// Needs an open session.
  static engine::Promise<std::shared_ptr<MemberProfile>> GetProfile();
  /// Also records each application that is not archived in the ApplicationSettings, and selects none.
  static engine::Promise<std::shared_ptr<MemberProfile>> GetProfileAndAddInCache();
};

}  // namespace Tovrin
