/*
 * Brings names into one spelling and moves callers' parameters off reserved keys, which leaves
 * those keys free for the hub's own values.
 */
#include "analytics/event_parameters.h"

#include "framework/text/letter_case.h"

namespace Tovrin::Services::ExternalServices::Analytics {

std::string ToLowerWords(std::string_view name) {
  // For example, "Start_Game" becomes "start game".
  std::string words = ToLower(name);
  std::ranges::replace(words, '_', ' ');
  return words;
}

void EventParametersKeys::RenameForbiddenKeys(std::string_view /*eventName*/, EventParameters& parameters,
                                              std::span<const std::string_view> reservedKeys) {
  for (const std::string& key : parameters.Keys()) {
    if (std::ranges::count(reservedKeys, key) == 0) continue;
    // With "menu" reserved, a parameter "menu" of 3 ends up as "custom_menu" of 3.
    parameters.Set("custom_" + key, parameters[key]);
    parameters.Remove(key);
  }
}

}  // namespace Tovrin::Services::ExternalServices::Analytics
