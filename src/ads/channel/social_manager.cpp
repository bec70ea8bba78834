#include "ads/channel/social_manager.h"

#include "ads/channel/android/social_android.h"
#include "ads/channel/channel_answer.h"
#include "engine/assets/type_builder.h"

namespace Zeko {

void SocialManager::Describe(engine::TypeBuilder<SocialManager>& type) {
  type.Operation("LoginCallBack", &SocialManager::LoginCallBack)
      .Operation("GetUserInfoCallBack", &SocialManager::GetUserInfoCallBack);
}

void SocialManager::init() { FallBackTo<SocialAndroid>(); }

void SocialManager::Login(int type, LoginCallFun callFun) {
  _loginCallFun = std::move(callFun);
  Interface().Login(type);
}

void SocialManager::GetUserInfo(int type, GetUserInfoCallFun callFun) {
  _getUserInfoCallFun = std::move(callFun);
  Interface().GetUserInfo(type);
}

void SocialManager::LoginCallBack(std::string_view result) {
  if (const auto callFun = std::exchange(_loginCallFun, nullptr)) callFun(result == "true");
}

void SocialManager::GetUserInfoCallBack(std::string_view result) {
  if (!_getUserInfoCallFun) return;
  const std::optional<ChannelAnswer> answer = ChannelAnswer::Split(result);
  // The message is about the user, so the log does not repeat it.
  if (!answer) return engine::Log::Error("SocialManager got a malformed answer");
  std::exchange(_getUserInfoCallFun, nullptr)(answer->result == "true", answer->subject);
}

}  // namespace Zeko
