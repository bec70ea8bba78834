#pragma once

#include <string_view>

#include "engine/platform/preferences.h"
#include "game/economy/upgrade_type.h"

/// The preference keys that remember which first-run guides have been shown. Each goes from 0 to 1, once.
namespace Pellmoor::GuideFlags {

inline constexpr std::string_view DoubleAward = "zunda_doubleAward";

constexpr std::string_view Upgrade(UpgradeType type) {
  constexpr std::array<std::string_view, 3> Keys{"zunda_upgradeType_1", "zunda_upgradeType_2", "zunda_upgradeType_3"};
  return Keys[IndexOf(type)];
}

inline bool WasShown(std::string_view flag) { return engine::Preferences::GetInt(flag) != 0; }

inline void MarkShown(std::string_view flag) {
  engine::Preferences::SetInt(flag, 1);
  engine::Preferences::Save();
}

}  // namespace Pellmoor::GuideFlags
