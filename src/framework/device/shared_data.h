#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/json/json_node.h"

namespace Tovrin::Services::ExternalServices::DevTools {

/// Encrypted values that the studio's games on one device could share. On this platform that would take a permission
/// which the player would have to be asked for, so nothing is stored and nothing is read back.
class SharedData {
public:
  static constexpr std::string_view prefix = "SharedData_";
  static constexpr std::string_view AndroidFileName = "/Android/data/SharedData.qelp";

  /// Logs, once in a run, that sharing does not work here.
  static void Init();

  static void SetString(std::string_view key, std::string_view value);
  static std::optional<std::string> GetString(std::string_view key);

  /// Whether the player has granted the permission to write to shared storage.
  static bool CanShareData();

private:
  static void SaveDataAndroid(const Libs::JSON::JSONString& /*data*/, std::string_view /*key*/) {}
  static Libs::JSON::JSONString GetDataAndroid(std::string_view /*key*/) { return Libs::JSON::JSONString(""); }
};

}  // namespace Tovrin::Services::ExternalServices::DevTools
