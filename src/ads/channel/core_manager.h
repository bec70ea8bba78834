#pragma once

#include "ads/channel/attributes.h"
#include "ads/channel/service_singleton.h"

namespace Zeko {

/// The channel's pages and facts on a platform without an SDK: no page opens, and nothing is known.
class CoreBase : public engine::Object {
public:
  virtual void OpenActivityPage() {}
  virtual void OpenActivityNotice() {}
  virtual void OpenRank() {}
  virtual void OpenUserAgreement() {}
  virtual void OpenPrivacyPolicy() {}
  virtual void OpenUserAgreementByWeb() {}
  virtual void OpenUserAgreementNoCompany() {}
  virtual void OpenFeedback() {}
  virtual void SumbitRankData(std::string_view /*userId*/, int /*level*/, int /*score*/, int /*usedCoins*/,
                              int /*leftCoins*/) {}
  virtual void SetGameName(std::string_view /*gameName*/) {}
  virtual std::string GetChannel() { return {}; }
  virtual std::string GetPrjid() { return {}; }
  virtual std::string GetAppid() { return {}; }
  virtual std::string GetLsn() { return {}; }
  virtual std::string GetUuid() { return {}; }
  virtual std::string GetImsi() { return {}; }
  virtual std::string GetImei() { return {}; }
  virtual std::string GetAppkey() { return {}; }
  virtual int GetNetState() { return -1; }
  virtual std::string GetPackageName() { return {}; }
  virtual std::string GetVerName() { return {}; }
  virtual bool GetAuditSwitch() { return true; }
  virtual std::string GetCustomSwitch(std::string_view /*key*/) { return {}; }
  virtual void OpenInnerUrl(std::string_view /*url*/) {}
  virtual void OpenDialogWeb(std::string_view /*url*/, std::string_view /*title*/) {}
  virtual void OpenActivityWeb(std::string_view /*url*/, std::string_view /*title*/) {}
  virtual void NotifyNotification(int /*id*/, std::string_view /*body*/, std::int64_t /*fireDate*/,
                                  int /*unitInterval*/, const Attributes& /*userinfo*/) {}
  virtual void CancleNotification(int /*id*/) {}
  virtual void CancleNotificationAll() {}
  virtual bool Fastmark() { return false; }
  virtual void JumpComment() {}
  virtual std::string GetRedPacketSwitch() { return {}; }
};

/// What the channel knows about itself and the install, its legal and web pages, and its notifications.
/// Texts are handed on exactly as the SDK gives them.
class CoreManager final : public Extend::ServiceSingleton<CoreManager, CoreBase> {
public:
  void init() override;

  /// The channel's name, which by custom is in lower case.
  std::string GetChannel() const { return Interface().GetChannel(); }
  std::string GetPrjid() const { return Interface().GetPrjid(); }
  std::string GetAppid() const { return Interface().GetAppid(); }
  std::string GetLsn() const { return Interface().GetLsn(); }
  std::string GetUuid() const { return Interface().GetUuid(); }
  std::string GetImsi() const { return Interface().GetImsi(); }
  std::string GetImei() const { return Interface().GetImei(); }
  std::string GetAppkey() const { return Interface().GetAppkey(); }
  int GetNetState() const { return Interface().GetNetState(); }
  std::string GetPackageName() const { return Interface().GetPackageName(); }
  std::string GetVerName() const { return Interface().GetVerName(); }
  bool GetAuditSwitch() const { return Interface().GetAuditSwitch(); }
  std::string GetCustomSwitch(std::string_view key) const { return Interface().GetCustomSwitch(key); }
  std::string GetRedPacketSwitch() const { return Interface().GetRedPacketSwitch(); }

  void OpenPrivacyPolicy() { Interface().OpenPrivacyPolicy(); }
  void OpenUserAgreement() { Interface().OpenUserAgreement(); }
  void OpenUserAgreementByWeb() { Interface().OpenUserAgreementByWeb(); }
  void OpenUserAgreementNoCompany() { Interface().OpenUserAgreementNoCompany(); }
  void OpenActivityPage() { Interface().OpenActivityPage(); }
  void OpenActivityNotice() { Interface().OpenActivityNotice(); }
  void OpenRank() { Interface().OpenRank(); }
  void OpenFeedback() { Interface().OpenFeedback(); }
  void OpenInnerUrl(std::string_view url) { Interface().OpenInnerUrl(url); }
  void OpenDialogWeb(std::string_view url, std::string_view title) { Interface().OpenDialogWeb(url, title); }
  void OpenActivityWeb(std::string_view url, std::string_view title) { Interface().OpenActivityWeb(url, title); }

  void SetGameName(std::string_view gameName) { Interface().SetGameName(gameName); }
  void SumbitRankData(std::string_view userId, int level, int score, int usedCoins, int leftCoins) {
    Interface().SumbitRankData(userId, level, score, usedCoins, leftCoins);
  }

  void NotifyNotification(int id, std::string_view body, std::int64_t fireDate, int unitInterval,
                          const Attributes& userinfo) {
    Interface().NotifyNotification(id, body, fireDate, unitInterval, userinfo);
  }
  void CancleNotification(int id) { Interface().CancleNotification(id); }

  /// The SDK has no method for these three: they do nothing.
  void CancleNotificationAll() { Interface().CancleNotificationAll(); }
  bool Fastmark() const { return Interface().Fastmark(); }
  void JumpComment() { Interface().JumpComment(); }
};

}  // namespace Zeko
