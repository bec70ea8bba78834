#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "framework/collections/dictionary.h"

namespace Tovrin::Services::ExternalServices::Analytics {

/// The value of one parameter of an event. A parameter that holds `nullptr` is not sent.
using EventValue = std::variant<std::nullptr_t, bool, int, std::int64_t, float, double, std::string>;
/// Such as `{{"name", "GAME"}, {"time", 1.5f}}`.
using EventParameters = Dictionary<std::string, EventValue>;

/// The form of event names and keys: lower case, with spaces for underscores.
std::string ToLowerWords(std::string_view name);

/// The parameter keys that belong to the hub.
struct EventParametersKeys {
  static constexpr std::string_view MENU = "menu";
  static constexpr std::string_view LEVEL = "level";
  static constexpr std::string_view MODE = "mode";
  static constexpr std::string_view EVENT_OCC = "occurence";
  static constexpr std::string_view DEVICE_ID = "tovrin_device_id";

  static constexpr std::array eventReservedKeys{MENU, LEVEL, MODE, EVENT_OCC};

  /// Moves each parameter with a reserved key to "custom_" and that key, replacing what is there.
  static void RenameForbiddenKeys(std::string_view eventName, EventParameters& parameters,
                                  std::span<const std::string_view> reservedKeys);
};

}  // namespace Tovrin::Services::ExternalServices::Analytics
