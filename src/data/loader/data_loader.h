#pragma once

#include <string_view>

namespace Tovrin {

/// The way to the back office's data.
class DataLoader {
public:
  /// The message with which a fetch of items is rejected under the offline rule.
  static constexpr const char* OfflineRefusal = "OFFLINE SELECTED";

  /// The offline rule: a request leaves the device only when it is administrative or its route is public.
  static constexpr bool MaySend(std::string_view route, bool adminUse) {
    return adminUse || route.find("public") != std::string_view::npos;
  }
};

}  // namespace Tovrin
