#pragma once

#include "ads/channel/service_singleton.h"

namespace Zeko {

/// The phone's tools on a platform without an SDK: they do nothing.
class ToolBase : public engine::Object {
public:
  virtual void ShockPhone() {}
  virtual void ApplicationExit() {}
  virtual void SetKeyEnable() {}
  virtual void ShowToast(std::string_view /*str*/) {}
};

/// Small things that the SDK can make the phone do.
class ToolManager final : public Extend::ServiceSingleton<ToolManager, ToolBase> {
public:
  void init() override;

  void ShockPhone() { Interface().ShockPhone(); }
  void ApplicationExit() { Interface().ApplicationExit(); }
  void SetKeyEnable() { Interface().SetKeyEnable(); }
  void ShowToast(std::string_view str) { Interface().ShowToast(str); }
};

}  // namespace Zeko
