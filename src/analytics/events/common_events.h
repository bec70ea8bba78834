#pragma once

#include <string>
#include <string_view>

namespace Tovrin::Services::ExternalServices::Analytics {

/// The events that every game sends: sessions, menus and the state of the network.
class CommonEvents {
public:
  static constexpr std::string_view CACHE_KEY = "COMMON_EVENTS_CACHEKEY";

  /// Counts this run as a session and reports it. Only the first call does anything; the menu events make it.
  static void Init();
  /// Stores the session count.
  static void Save();

  /// Closes the menu that was opened before, if any, and makes this one the menu of all later events.
  static void OpenMenu(std::string menu);
  /// Reports the seconds since the last OpenMenu. Later events still carry that menu.
  static void CloseMenu(std::string menu);

  static void Reachability();
  static void SessionCountEvent();
  static void SessionTimeEvent();
};

}  // namespace Tovrin::Services::ExternalServices::Analytics
