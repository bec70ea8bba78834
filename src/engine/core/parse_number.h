#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

/// The number that the whole of `text` spells, whatever the locale; nothing when it spells none that fits.
/// `format` is a base, or a std::chars_format.
template <class Number, class... Format>
std::optional<Number> ParseNumber(std::string_view text, Format... format) {
  Number number{};
  const char* end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, number, format...);
  return read.ec == std::errc() && read.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace engine
