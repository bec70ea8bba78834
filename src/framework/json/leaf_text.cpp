/*
 * Converts between text and the plain values of JSON leaves: numbers in both directions, and words
 * to bools. ReadNumber and ReadBool trim their input first and give nothing unless the whole text
 * matches, while WriteNumber appends to the caller's string. No locale plays a part.
 */
#include "framework/json/leaf_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Tovrin::Libs::JSON {
namespace {

constexpr int SignificantDigits = 15;
constexpr double FirstScientific = 1e15;

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Blanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(Blanks);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void WriteNumber(std::string& builder, double number) {
  if (!std::isfinite(number)) {
    builder += std::isnan(number) ? "NaN" : number < 0 ? "-Infinity" : "Infinity";
    return;
  }
  char text[32];
  const bool isWhole = std::abs(number) < FirstScientific && number == std::trunc(number);
  // Below 1e15 a whole number fits int64_t exactly, so the cast loses nothing; negative zero comes
  // out as 0.
  char* end = isWhole ? std::to_chars(text, std::end(text), static_cast<int64_t>(number)).ptr
                      : std::to_chars(text, std::end(text), number, std::chars_format::general, SignificantDigits).ptr;
  std::replace(text, end, 'e', 'E');
  builder.append(text, end);
}

std::optional<double> ReadNumber(std::string_view text) {
  text = Trim(text);
  const bool isNegative = text.starts_with('-');
  if (isNegative || text.starts_with('+')) text.remove_prefix(1);
  // from_chars would take a minus sign of its own, and words such as inf and nan, so the first
  // character must be a digit or a point: --5 is refused here.
  if (text.empty() || !(IsDigit(text[0]) || text[0] == '.')) return std::nullopt;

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

std::optional<bool> ReadBool(std::string_view text) {
  text = Trim(text);
  if (IsWord(text, "true")) return true;
  if (IsWord(text, "false")) return false;
  return std::nullopt;
}

// The word has to be in lower-case letters, because its capital is found by offset: 't' - 'a' +
// 'A' is 'T'.
bool IsWord(std::string_view text, std::string_view word) {
  return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                    [](char given, char lower) { return given == lower || given == lower - 'a' + 'A'; });
}

}  // namespace Tovrin::Libs::JSON
