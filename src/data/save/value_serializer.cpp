/*
 * Turns values into JSON text and back. The Serialize overloads write the text, while Deserialize
 * parses it and hands the result to the Read specialization of the type asked for. Narrower Reads
 * build on wider ones, int on int64_t, float and bool on double, so they share their conversion
 * rules. A Read reports failure as an empty optional, which Deserialize turns into
 * UnreadableValueException.
 */
#include "data/save/value_serializer.h"

#include <fmt/format.h>
#include <charconv>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/parse_number.h"
#include "framework/text/read_bool.h"

namespace Tovrin::ValueSerializer {
namespace {

using Json = nlohmann::json;
using namespace std::chrono;

constexpr size_t FractionDigits = 7;

template <class Real>
std::string SerializeReal(Real value) {
  // JSON has no literals for these three, so they are written as strings, quotes included.
  if (!std::isfinite(value)) return std::isnan(value) ? R"("NaN")" : value < 0 ? R"("-Infinity")" : R"("Infinity")";
  // Zero is named separately because it fails the lower bound. 0.00005 falls below it and becomes
  // "5E-05", while 3 is written as "3" and then gets its ".0". Within these bounds the shortest
  // form takes at most 24 characters, so the buffer suffices.
  const bool isFixed = value == 0 || (std::abs(value) >= Real(1e-4) && std::abs(value) < Real(1e15));
  char digits[40];
  const auto format = isFixed ? std::chars_format::fixed : std::chars_format::scientific;
  std::string text(digits, std::to_chars(digits, std::end(digits), value, format).ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  if (isFixed && text.find('.') == text.npos) text += ".0";
  return text;
}

/// Takes the field after the last `separator` off the end of `text`; without one, all of `text`.
std::string_view TakeLast(std::string_view& text, char separator) {
  const size_t at = text.rfind(separator);
  const std::string_view field = at == text.npos ? text : text.substr(at + 1);
  text = text.substr(0, at == text.npos ? 0 : at);
  return field;
}

// Strips fields from the end. "1.02:03:04.5" loses "5", padded to "5000000" ticks or half a
// second, then 04, 03 and 02, and leaves "1" as the days. Fraction digits after the seventh are
// cut off.
std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
  const bool isNegative = text.starts_with('-');
  if (isNegative) text.remove_prefix(1);
  // The search starts at the first colon, so the point behind the days is not taken for that of a
  // fraction.
  const bool hasFraction = text.find('.', text.find(':')) != text.npos;
  std::string fraction(hasFraction ? TakeLast(text, '.') : "");
  fraction.resize(FractionDigits, '0');

  const auto ticks = engine::ParseNumber<unsigned>(fraction);
  const auto second = engine::ParseNumber<unsigned>(TakeLast(text, ':'));
  const auto minute = engine::ParseNumber<unsigned>(TakeLast(text, ':'));
  const auto hour = engine::ParseNumber<unsigned>(TakeLast(text, '.'));
  const auto day = engine::ParseNumber<unsigned>(text.empty() ? "0" : text);
  if (!ticks || !second || !minute || !hour || !day) return std::nullopt;
  // The last, incomplete day that TimeSpan could hold is refused as well, so adding up to
  // 23:59:59.9999999 to the days cannot overflow.
  if (*second > 59 || *minute > 59 || *hour > 23 || days(*day) >= floor<days>(TimeSpan::max())) return std::nullopt;
  const TimeSpan span = days(*day) + hours(*hour) + minutes(*minute) + seconds(*second) + TimeSpan(*ticks);
  return isNegative ? -span : span;
}

// Each Read gives nothing when the value is not something that its type can hold.

template <class T>
std::optional<T> Read(const Json& json);

// This specialization has to stand before the Reads that call it, since a template may not be
// specialized after its first implicit use. Booleans count as 1 and 0.
template <>
std::optional<double> Read(const Json& json) {
  if (json.is_number()) return json.get<double>();
  if (json.is_boolean()) return json.get<bool>();
  return json.is_string() ? engine::ParseNumber<double>(json.get<std::string>()) : std::nullopt;
}

template <>
std::optional<float> Read(const Json& json) {
  const auto number = Read<double>(json);
  // Refuses a finite double that becomes infinite as a float, such as 1e300, but lets a real
  // infinity through.
  if (!number || (std::isfinite(*number) && std::isinf(static_cast<float>(*number)))) return std::nullopt;
  return static_cast<float>(*number);
}

template <>
std::optional<int64_t> Read(const Json& json) {
  if (json.is_string()) return engine::ParseNumber<int64_t>(json.get<std::string>());
  // Goes through the digits because get<int64_t> would wrap an unsigned number above the largest
  // int64_t.
  if (json.is_number_integer()) return engine::ParseNumber<int64_t>(json.dump());
  const auto number = Read<double>(json);
  // Accepts 3.0 as 3 and refuses 3.5. The bound of 2^63 keeps the cast below within range.
  if (!number || *number != std::trunc(*number) || std::abs(*number) >= 0x1p63) return std::nullopt;
  return static_cast<int64_t>(*number);
}

template <>
std::optional<int> Read(const Json& json) {
  const auto number = Read<int64_t>(json);
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

template <>
std::optional<bool> Read(const Json& json) {
  if (json.is_string()) return ReadBool(json.get<std::string>());
  const auto number = Read<double>(json);
  return number ? std::optional(*number != 0) : std::nullopt;
}

template <>
std::optional<std::string> Read(const Json& json) {
  return json.is_string() ? std::optional(json.get<std::string>()) : std::nullopt;
}

template <>
std::optional<TimeSpan> Read(const Json& json) {
  return json.is_string() ? ParseTimeSpan(json.get<std::string>()) : std::nullopt;
}

template <>
std::optional<std::vector<int64_t>> Read(const Json& json) {
  if (!json.is_array()) return std::nullopt;
  std::vector<int64_t> values;
  // A single unreadable element makes the whole list unreadable. [1, true, 2.0] gives 1, 1, 2, and
  // an empty array gives an empty list.
  for (const Json& element : json) {
    const auto value = Read<int64_t>(element);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

}  // namespace

std::string Serialize(bool value) { return value ? "true" : "false"; }

std::string Serialize(int value) { return std::to_string(value); }

std::string Serialize(int64_t value) { return std::to_string(value); }

std::string Serialize(float value) { return SerializeReal(value); }

std::string Serialize(double value) { return SerializeReal(value); }

std::string Serialize(TimeSpan value) {
  // Truncates towards zero, so the rest keeps the sign of the value, and hh_mm_ss splits its
  // magnitude. Minus 25 hours is -1 day and -1 hour, written as "-1.01:00:00" with a single sign.
  const days day = duration_cast<days>(value);
  const hh_mm_ss time(value - day);
  std::string text = value < TimeSpan::zero() ? "\"-" : "\"";
  if (day != days::zero()) text += fmt::format("{}.", std::abs(day.count()));
  text += fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
  if (time.subseconds().count() != 0) text += fmt::format(".{:0{}}", time.subseconds().count(), FractionDigits);
  return text + '"';
}

std::string Serialize(std::string_view value) {
  // Bytes that are not valid UTF-8 become the replacement character; the default handler would
  // throw.
  return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Without this overload a string literal would pick the bool one, as a pointer converts to bool
// ahead of any conversion to string_view.
std::string Serialize(const char* value) { return value ? Serialize(std::string_view(value)) : Serialize(nullptr); }

std::string Serialize(std::nullptr_t) { return "null"; }

std::string Serialize(const std::vector<int64_t>& values) { return Json(values).dump(); }

template <class T>
T Deserialize(std::string_view text) {
  // Parsing does not throw here: malformed text gives a discarded value, which no Read accepts, so
  // it ends in the same exception as a wrong type.
  const Json json = Json::parse(text, nullptr, false);
  if constexpr (std::is_same_v<T, std::string>) {
    // Taken as written, since a parsed number may have lost digits.
    if (json.is_number() || json.is_boolean()) return std::string(text);
  }
  if (auto value = Read<T>(json)) return *std::move(value);
  // The message is logged, and the text may be a secret.
  throw UnreadableValueException("The saved value cannot be read as the type asked for");
}

// The template's body is visible in this source alone, so a further type needs both a Read
// specialization and a line here.
template bool Deserialize(std::string_view);
template int Deserialize(std::string_view);
template int64_t Deserialize(std::string_view);
template float Deserialize(std::string_view);
template double Deserialize(std::string_view);
template TimeSpan Deserialize(std::string_view);
template std::string Deserialize(std::string_view);
template std::vector<int64_t> Deserialize(std::string_view);

}  // namespace Tovrin::ValueSerializer
