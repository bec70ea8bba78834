#pragma once

#include "ads/channel/android/android_bridge.h"
#include "ads/channel/core_manager.h"

namespace Zeko {

/// The SDK's methods for the channel's pages, facts and notifications.
class CoreAndroid final : public OnAndroid<CoreBase> {
public:
  void OpenActivityPage() override { Call("openActivityPage"); }
  void OpenActivityNotice() override { Call("openActivityNotice"); }
  void OpenRank() override { Call("openRank"); }
  void OpenUserAgreement() override { Call("openUserAgreement"); }
  void OpenPrivacyPolicy() override { Call("openPrivacyPolicy"); }
  void OpenUserAgreementByWeb() override { Call("openUserAgreementByWeb"); }
  void OpenUserAgreementNoCompany() override { Call("openUserAgreementNoCompany"); }
  void OpenFeedback() override { Call("openFeedback"); }
  void SumbitRankData(std::string_view userId, int level, int score, int usedCoins, int leftCoins) override {
    Call("sumbitRankData", userId, level, score, usedCoins, leftCoins);
  }
  void SetGameName(std::string_view gameName) override { Call("setGameName", gameName); }
  std::string GetChannel() override { return Call<std::string>("getChannel"); }
  std::string GetPrjid() override { return Call<std::string>("getPrjid"); }
  std::string GetAppid() override { return Call<std::string>("getAppid"); }
  std::string GetLsn() override { return Call<std::string>("getLsn"); }
  std::string GetUuid() override { return Call<std::string>("getUuid"); }
  std::string GetImsi() override { return Call<std::string>("getImsi"); }
  std::string GetImei() override { return Call<std::string>("getImei"); }
  std::string GetAppkey() override { return Call<std::string>("getAppkey"); }
  int GetNetState() override { return Call<int>("getNetState"); }
  std::string GetPackageName() override { return Call<std::string>("getPkgName"); }
  std::string GetVerName() override { return Call<std::string>("getVerName"); }
  bool GetAuditSwitch() override { return Call<bool>("getAuditSwitch"); }
  std::string GetCustomSwitch(std::string_view key) override { return Call<std::string>("getCustomSwitch", key); }
  void OpenInnerUrl(std::string_view url) override { Call("openInnerUrl", url); }
  void OpenDialogWeb(std::string_view url, std::string_view title) override { Call("openDialogWeb", url, title); }
  void OpenActivityWeb(std::string_view url, std::string_view title) override { Call("openActivityWeb", url, title); }
  void NotifyNotification(int id, std::string_view body, std::int64_t fireDate, int unitInterval,
                          const Attributes& userinfo) override {
    Call("notifyNotification", id, body, fireDate, unitInterval, DicToMap(userinfo));
  }
  void CancleNotification(int id) override { Call("cancleNotification", id); }
  std::string GetRedPacketSwitch() override { return Call<std::string>("getRedPacketSwitch"); }
};

}  // namespace Zeko
