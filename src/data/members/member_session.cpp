#include "data/members/member_session.h"

#include "engine/platform/host.h"

namespace Tovrin {

MemberSession::MemberSession(WorkspaceSettings::ENVIRONMENT environment) : Environment(environment) {
  MemberSession::Init(nullptr);
}

void MemberSession::Init(const JSONObject& json) {
  Token = json["token"].ToText();
  DeviceId = json["deviceId"].ToText().value_or("ADMIN_" + engine::Platform().installation.deviceIdentifier);
}

JSONObject MemberSession::ToJSON() const {
  JSONObject json;
  json.Set("token", Token);
  json.Set("deviceId", DeviceId);
  return json;
}

}  // namespace Tovrin
