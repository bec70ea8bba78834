#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tovrin::Services::ExternalServices::TovrinerChecker {

/// The build's say in who counts as staff, at "IsTovriner/IsTovrinerSettings".
class IsTovrinerSettingsAsset final : public engine::Asset {
public:
  static void Describe(engine::TypeBuilder<IsTovrinerSettingsAsset>& type);

  /// Makes every install a staff install.
  bool EnforceAndroid = false;
};

/// Tells the studio's own installs, and its testers', from those of players.
class TovrinerChecker {
public:
  enum class InstallSource { Editor, Debug, Test, Store, Unknown };

  /// The name under which the build tooling knows the enforcement.
  static constexpr std::string_view AndroidEnforceStatusKey = "IsTovrinerEnforcedAndroid";

  /// True for an application identifier that ends in the part "ota", for an editor, debug or test install, and for a
  /// staff account.
  static bool IsTovriner(std::string_view gameAccountId = {});

  /// Debug while the staff mode is enforced; otherwise what the engine says.
  static InstallSource GetInstallSource();
  static InstallSource GetSourceFromEngine();
  static bool IsEnforcedOnAndroid() { return Settings().EnforceAndroid; }

  /// A build without the asset enforces nothing.
  static IsTovrinerSettingsAsset& Settings();
  static std::vector<std::string> TovrinerGameAccounts();

  /// The start hook: an enforced build shows its warning panel for the whole run.
  static void OnGameStartStatic();
};

}  // namespace Tovrin::Services::ExternalServices::TovrinerChecker
