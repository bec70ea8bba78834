#pragma once

#include "data/settings/workspace_settings.h"
#include "framework/json/json_based_class.h"

namespace Tovrin {

/// A member's login to one environment. It lives in memory only, so every run starts with it closed.
class MemberSession : public JSONBasedClass {
public:
  static constexpr std::string_view CACHE_KEY = "MEMBER_SESSION";

  explicit MemberSession(WorkspaceSettings::ENVIRONMENT environment = {});

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;

  bool IsOpen() const { return Token.has_value(); }
  void Open(const JSONObject& json) { Init(json); }
  void Close() { Token.reset(); }
  /// A token is never stored.
  void Save() const {}

  /// The back office's name for this device, or else "ADMIN_" and the device's own identifier.
  std::string DeviceId;
  std::optional<std::string> Token;
  WorkspaceSettings::ENVIRONMENT Environment;
};

}  // namespace Tovrin
