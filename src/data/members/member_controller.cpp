#include "data/members/member_controller.h"

#include "data/api/request_handler.h"
#include "data/applications/application_controller.h"
#include "data/applications/application_settings.h"
#include "data/loader/data_loader.h"

using namespace engine;

namespace Tovrin {
namespace {

using enum WorkspaceSettings::ENVIRONMENT;

struct Sessions {
  std::array<MemberSession, 2> byEnvironment{MemberSession(PRODUCTION), MemberSession(LOCAL)};
};

}  // namespace

MemberSession& MemberController::Session(std::optional<WorkspaceSettings::ENVIRONMENT> environment) {
  return State<Sessions>().byEnvironment.at(
      static_cast<size_t>(environment.value_or(WorkspaceSettings::GetEnvironment())));
}

ReplyPromise MemberController::Login(const std::string& mail, const std::string& password) {
  if (IsSessionOpen()) return ReplyPromise::Resolved(nullptr);
  return RequestHandler::Post("/public/member/login", {{"mail", mail}, {"password", password}})
      .Then([](const std::shared_ptr<APIResponse>& reply) {
        Session(PRODUCTION).Open(reply->Data);
        return reply;
      });
}

Promise<std::shared_ptr<MemberProfile>> MemberController::GetProfile() {
  return DataLoader::GetOne<MemberProfile>({.route = "/admin/member/get",
                                            .dataKey = "profile",
                                            .parameters = {{"withOrganizations", "true"}, {"withApplications", "true"}},
                                            .useOrgSlug = false,
                                            .useAppSlug = false,
                                            .adminUse = true});
}

Promise<std::shared_ptr<MemberProfile>> MemberController::GetProfileAndAddInCache() {
  return GetProfile().Then([](const std::shared_ptr<MemberProfile>& profile) {
    if (!profile) throw std::runtime_error("The reply holds no profile.");
    for (const auto& organization : profile->Organizations) {
      for (const auto& application : organization->Applications) {
        if (!application->isArchived) ApplicationController::CacheApp(*application, false, false);
      }
    }
    ApplicationSettings::SaveInstance();
    return profile;
  });
}

}  // namespace Tovrin
