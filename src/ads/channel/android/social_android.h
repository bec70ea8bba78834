#pragma once

#include "ads/channel/android/android_bridge.h"
#include "ads/channel/social_manager.h"

namespace Zeko {

/// The SDK's methods for social login and sharing.
class SocialAndroid final : public OnAndroid<SocialBase> {
public:
  void Login(int type) override { Call("login", type); }
  void GetUserInfo(int type) override { Call("getUserInfo", type); }
  void Share(const Attributes& attributes) override { Call("share", DicToMap(attributes)); }
};

}  // namespace Zeko
