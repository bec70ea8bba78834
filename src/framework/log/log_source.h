#pragma once

#include <array>
#include <string_view>

namespace Tovrin {

/// The services whose plain log lines can be switched on one by one. Velto is the framework itself.
enum class LogSource {
  ABTesting,
  Ads,
  Analytics,
  ChestRoom,
  CrossPromotion,
  GDPR,
  IAP,
  Notifications,
  PatternManager,
  PopupsManager,
  Sequence,
  Velto,
  Shop,
  Web,
};

constexpr std::array<std::string_view, 14> EnumNames(LogSource) {
  return {"ABTesting",      "Ads",           "Analytics", "ChestRoom", "CrossPromotion", "GDPR", "IAP", "Notifications",
          "PatternManager", "PopupsManager", "Sequence",  "Velto",     "Shop",           "Web"};
}

}  // namespace Tovrin
