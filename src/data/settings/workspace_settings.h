#pragma once

#include <array>
#include <string_view>

namespace Tovrin {

/// Which back office the game talks to.
class WorkspaceSettings {
public:
  enum class ENVIRONMENT { PRODUCTION, LOCAL };

  /// A cache key that no environment prefixes.
  static constexpr std::string_view CACHE_KEY = "WORKSPACE_SETTINGS";

  /// The environment of every cache key and request that names none.
  static constexpr ENVIRONMENT GetEnvironment() { return ENVIRONMENT::PRODUCTION; }
};

constexpr std::array<std::string_view, 2> EnumNames(WorkspaceSettings::ENVIRONMENT) { return {"PRODUCTION", "LOCAL"}; }

}  // namespace Tovrin
