/*
 * Writes doubles into a caller's string and reads them back with to_chars and from_chars. Writing
 * tells apart numbers that are not finite, whole ones and the rest; reading takes off blanks, sign
 * and commas before it parses what remains.
 */
#include "framework/json/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/trimmed.h"

namespace Tovrin::Libs::JSON {
namespace {

constexpr int SignificantDigits = 15;
constexpr double FirstScientific = 1e15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void WriteNumber(std::string& builder, double number) {
  if (!std::isfinite(number)) {
    builder += std::isnan(number) ? "NaN" : number < 0 ? "-Infinity" : "Infinity";
    return;
  }
  // The longest result, such as -1.23456789012345E-308, takes 22 characters.
  char text[32];
  const bool isWhole = std::abs(number) < FirstScientific && number == std::trunc(number);
  char* end = isWhole ? std::to_chars(text, std::end(text), static_cast<int64_t>(number)).ptr
                      : std::to_chars(text, std::end(text), number, std::chars_format::general, SignificantDigits).ptr;
  std::replace(text, end, 'e', 'E');
  builder.append(text, end);
}

std::optional<double> ReadNumber(std::string_view text) {
  text = engine::Trimmed(text);
  const bool isNegative = text.starts_with('-');
  if (isNegative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || !(IsDigit(text[0]) || text[0] == '.')) return std::nullopt;

  // Commas are dropped from the leading run only: 1,234.5 splits into 1,234 and .5 and becomes
  // 1234.5, while the comma in 1.2,5 stays and makes the parse stop short.
  const size_t wholeLength = std::min(text.find_first_not_of("0123456789,"), text.size());
  std::string plain(text.substr(0, wholeLength));
  std::erase(plain, ',');
  plain += text.substr(wholeLength);

  double number = 0;
  const char* end = plain.data() + plain.size();
  const std::from_chars_result read = std::from_chars(plain.data(), end, number);
  if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return isNegative ? -number : number;
}

}  // namespace Tovrin::Libs::JSON
