#pragma once

#include <concepts>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/text/letter_case.h"
#include "framework/text/read_bool.h"

/// Reading a value from a text, whatever the device's language: a number (whole ones also as "0x1f" or "#1f"), "true"
/// or "false", a character, a member of an enumeration that has EnumNames, or the text itself. Blanks around a value
/// and the case of its letters do not matter.
namespace Tovrin::Tools::Extensions::StringExtensions {

template <class T>
concept Convertible = std::is_arithmetic_v<T> || std::same_as<T, std::string> || requires {
  EnumNames(T{});
};

namespace detail {

[[noreturn]] void ThrowMalformed(std::string_view text);
[[noreturn]] void ThrowOverflow(std::string_view text);

/// A long double holds every 64-bit integer, signed or not, exactly.
long double ReadWhole(std::string_view text);
double ReadReal(std::string_view text);

template <class T>
T Narrowed(long double number, std::string_view text) {
  if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) ThrowOverflow(text);
  return static_cast<T>(number);
}

template <class E>
E ReadMember(std::string_view text) {
  const auto names = EnumNames(E{});
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (EqualsIgnoringCase(names[index], engine::Trimmed(text))) return static_cast<E>(index);
  }
  return static_cast<E>(Narrowed<std::underlying_type_t<E>>(ReadWhole(text), text));
}

}  // namespace detail

/// The default value for a type that cannot be read from a text. Throws std::invalid_argument for a text that is no T,
/// and std::overflow_error for a number that T cannot hold.
template <class T>
T Parse([[maybe_unused]] std::string_view text) {
  if constexpr (!Convertible<T>) {
    return T();
  } else if constexpr (std::same_as<T, std::string>) {
    return T(text);
  } else if constexpr (std::same_as<T, bool>) {
    const std::optional<bool> value = ReadBool(text);
    if (!value) detail::ThrowMalformed(text);
    return *value;
  } else if constexpr (std::same_as<T, char>) {
    const std::string_view letter = text.size() > 1 ? engine::Trimmed(text) : text;
    if (letter.size() != 1) detail::ThrowMalformed(text);
    return letter[0];
  } else if constexpr (std::is_enum_v<T>) {
    return detail::ReadMember<T>(text);
  } else if constexpr (std::integral<T>) {
    return detail::Narrowed<T>(detail::ReadWhole(text), text);
  } else {
    // Rounded before it is checked, because the text of the largest float is a little more than that.
    return detail::Narrowed<T>(static_cast<T>(detail::ReadReal(text)), text);
  }
}

/// A number that T cannot hold counts as read, and gives the nearer end of T's range. On failure `result` is the
/// default value.
template <class T>
bool TryParse(std::string_view text, T& result) {
  result = T();
  try {
    result = Parse<T>(text);
  } catch (const std::overflow_error&) {
    if constexpr (std::is_arithmetic_v<T>) {
      using Limits = std::numeric_limits<T>;
      result = engine::Trimmed(text).starts_with('-') ? Limits::lowest() : Limits::max();
    }
  } catch (const std::invalid_argument&) {
    return false;
  }
  return Convertible<T>;
}

}  // namespace Tovrin::Tools::Extensions::StringExtensions
