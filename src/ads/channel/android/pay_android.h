#pragma once

#include "ads/channel/android/android_bridge.h"
#include "ads/channel/pay_manager.h"

namespace Zeko {

/// The SDK's methods for the exit dialog and the store.
class PayAndroid final : public OnAndroid<PayBase> {
public:
  bool IsSupportExit() override { return Call<bool>("isSupportExit"); }
  void OpenExitGame() override { Call("openExitGame"); }
  bool IsMoreGameBtn() override { return Call<bool>("isMoreGameBtn"); }
  void OpenMoreGame() override { Call("openMoreGame"); }
  void OpenMarket(std::string_view packageName) override { Call("openMarket", packageName); }
  void OpenAppraise() override { Call("openAppraise"); }
};

}  // namespace Zeko
