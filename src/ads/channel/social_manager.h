#pragma once

#include <functional>

#include "ads/channel/attributes.h"
#include "ads/channel/service_singleton.h"

namespace Zeko {

/// Social services on a platform without an SDK: no request is ever answered.
class SocialBase : public engine::Object {
public:
  virtual void Login(int /*type*/) {}
  virtual void GetUserInfo(int /*type*/) {}
  virtual void Share(const Attributes&) {}
};

/// Logging in to a social network, and sharing there. One request of each kind can wait for its answer; a new one
/// takes its place.
class SocialManager final : public Extend::ServiceSingleton<SocialManager, SocialBase> {
public:
  using LoginCallFun = std::function<void(bool success)>;
  using GetUserInfoCallFun = std::function<void(bool success, std::string_view userInfo)>;

  static void Describe(engine::TypeBuilder<SocialManager>& type);
  void init() override;

  void Login(int type, LoginCallFun callFun);
  void GetUserInfo(int type, GetUserInfoCallFun callFun);
  void Share(const Attributes& attributes) { Interface().Share(attributes); }

  // The SDK's messages, which are ignored when no request waits. Only "true", exactly so, is a success.

  void LoginCallBack(std::string_view result);
  /// The user's information, "#" and the result. Without a "#" it is logged and changes nothing.
  void GetUserInfoCallBack(std::string_view result);

private:
  LoginCallFun _loginCallFun;
  GetUserInfoCallFun _getUserInfoCallFun;
};

}  // namespace Zeko
