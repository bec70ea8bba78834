/*
 * Reads numbers in a wide type, long double for whole ones and double for the others, which the
 * header's templates then narrow to the type asked for. Both readers trim the text and take its
 * sign before the digits, and keep the whole text for the message of an exception.
 */
#include "framework/text/string_extensions.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

namespace Tovrin::Tools::Extensions::StringExtensions::detail {
namespace {

// With the 53 bits of a common double, 18446744073709551615 would round up to
// 18446744073709551616.
static_assert(std::numeric_limits<long double>::digits >= 64);

bool Take(std::string_view& text, std::string_view start) {
  if (!EqualsIgnoringCase(text.substr(0, start.size()), start)) return false;
  text.remove_prefix(start.size());
  return true;
}

int TakeSign(std::string_view& text) {
  if (Take(text, "-")) return -1;
  Take(text, "+");
  return 1;
}

/// Reads all of `digits`, which have no sign and are a part of `text`.
template <class Number, class Format>
Number ReadDigits(std::string_view digits, Format format, std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, format);
  // The sign is already gone, but from_chars would accept another minus for a double, and "--5"
  // would pass as 5.
  if (digits.empty() || digits.starts_with('-') || end != digits.end()) ThrowMalformed(text);
  // A number with a negative exponent that is out of range is too small to tell from 0.
  if (error != std::errc() && digits.find('-') == digits.npos) ThrowOverflow(text);
  return number;
}

}  // namespace

void ThrowMalformed(std::string_view text) {
  throw std::invalid_argument(fmt::format("\"{}\" is not a value of the type asked for", text));
}

void ThrowOverflow(std::string_view text) {
  throw std::overflow_error(fmt::format("\"{}\" is outside the range of the type asked for", text));
}

long double ReadWhole(std::string_view text) {
  std::string_view digits = engine::Trimmed(text);
  const int sign = TakeSign(digits);
  // The prefix comes after the sign: "-0x1f" leaves "1f", read in base 16 as 31, and gives -31.
  const int base = Take(digits, "0x") || Take(digits, "#") ? 16 : 10;
  return sign * static_cast<long double>(ReadDigits<std::uint64_t>(digits, base, text));
}

double ReadReal(std::string_view text) {
  std::string_view digits = engine::Trimmed(text);
  const int sign = TakeSign(digits);
  return sign * ReadDigits<double>(digits, std::chars_format::general, text);
}

}  // namespace Tovrin::Tools::Extensions::StringExtensions::detail
