#pragma once

#include "ads/channel/service_singleton.h"

namespace Zeko {

/// The store's pages on a platform without an SDK: all is offered and nothing opens.
class PayBase : public engine::Object {
public:
  virtual bool IsSupportExit() { return true; }
  virtual void OpenExitGame() {}
  virtual bool IsMoreGameBtn() { return true; }
  virtual void OpenMoreGame() {}
  virtual void OpenMarket(std::string_view /*packageName*/) {}
  virtual void OpenAppraise() {}
};

/// The channel's exit dialog, and the pages of its store.
class PayManager final : public Extend::ServiceSingleton<PayManager, PayBase> {
public:
  void init() override;

  /// Whether the channel has an exit dialog of its own, which OpenExitGame shows.
  bool IsSupportExit() const { return Interface().IsSupportExit(); }
  void OpenExitGame() { Interface().OpenExitGame(); }
  /// The channel's dialog when it has one; otherwise activates the object "ExitPanel" below each canvas.
  void ShowExitPanel();

  bool IsMoreGameBtn() const { return Interface().IsMoreGameBtn(); }
  void OpenMoreGame() { Interface().OpenMoreGame(); }
  /// The store page of another application.
  void OpenMarket(std::string_view packageName) { Interface().OpenMarket(packageName); }
  void OpenAppraise() { Interface().OpenAppraise(); }
};

}  // namespace Zeko
