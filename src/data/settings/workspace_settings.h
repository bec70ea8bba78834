#pragma once

#include <array>
#include <string_view>

#include "framework/json/json_node.h"
#include "framework/singletons/asset_singleton.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tovrin {

/// Which back office the game talks to, and how long it waits for it.
class WorkspaceSettings final : public AssetSingleton<WorkspaceSettings> {
public:
  enum class ENVIRONMENT { PRODUCTION, LOCAL };

  /// A cache key that no environment prefixes.
  static constexpr std::string_view CACHE_KEY = "WORKSPACE_SETTINGS";

  static void Describe(engine::TypeBuilder<WorkspaceSettings>& type);

  /// The environment of every cache key and session that names none, whatever the asset says.
  static constexpr ENVIRONMENT GetEnvironment() { return ENVIRONMENT::PRODUCTION; }

  /// The asset, with the build symbols brought in step with it.
  static WorkspaceSettings& Get();

  /// Takes over what `json` gives, and sets the build symbols. Its "customSymbols" may be an object of name and switch.
  void Save(const JSONObject& json = nullptr);
  /// What `json` lacks stays as it is.
  void Init(const JSONObject& json);
  JSONObject ToJSON() const;

  std::string GetEnvironmentSymbol() const;
  /// The back office's base address; without an environment, that of the asset's own. Throws std::runtime_error for a
  /// value that is no environment.
  std::string GetUrl(std::optional<ENVIRONMENT> environment = {}) const;

  void OnInit() override {}

  ENVIRONMENT Environment = ENVIRONMENT::PRODUCTION;
  /// The developer's machine, for LOCAL.
  std::string LocalIP;
  /// In seconds.
  int RequestTimeout = 5000;
  std::vector<std::string> CustomSymbols;

private:
  void ApplyCustomSymbols(const JSONObject& switches);
};

constexpr std::array<std::string_view, 2> EnumNames(WorkspaceSettings::ENVIRONMENT) { return {"PRODUCTION", "LOCAL"}; }

/// The settings of the package tooling, which has none yet.
class RuvoSettings {};

}  // namespace Tovrin
