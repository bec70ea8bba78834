#pragma once

#include <optional>
#include <string_view>

#include "engine/core/trimmed.h"
#include "framework/text/letter_case.h"

namespace Tovrin {

/// The words true and false in any letter case, with any white space around them; nothing for any other text.
inline std::optional<bool> ReadBool(std::string_view text) {
  const std::string_view word = engine::Trimmed(text);
  if (EqualsIgnoringCase(word, "true")) return true;
  if (EqualsIgnoringCase(word, "false")) return false;
  return std::nullopt;
}

}  // namespace Tovrin
