#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Pellmoor {

/// The three things that money improves. The numbers are part of the guide's saved keys.
enum class UpgradeType { Speed = 1, Workers, Strength };

inline constexpr std::array UpgradeTypes{UpgradeType::Speed, UpgradeType::Workers, UpgradeType::Strength};

/// Its place in UpgradeTypes.
constexpr std::size_t IndexOf(UpgradeType type) { return static_cast<std::size_t>(type) - 1; }

/// The word for it in saved keys and statistics.
constexpr std::string_view NameOf(UpgradeType type) {
  return std::array<std::string_view, 3>{"Speed", "Workers", "Strength"}[IndexOf(type)];
}

}  // namespace Pellmoor
