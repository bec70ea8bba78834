#pragma once

#include <charconv>
#include <concepts>
#include <exception>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tovrin {

/// The text by which a value appears in a message: texts as they are, numbers in their shortest form, True and False,
/// an exception's message, an object's ToString(). What is absent (null, an empty optional) is the empty text.
template <class T>
std::string TextOf(const T& value) {
  if constexpr (std::is_null_pointer_v<T>) {
    return {};
  } else if constexpr (std::is_pointer_v<T> && std::convertible_to<T, std::string_view>) {
    return value ? value : "";
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    char text[32];
    return std::string(text, std::to_chars(text, std::end(text), value).ptr);
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(value));
  } else if constexpr (std::derived_from<T, std::exception>) {
    return value.what();
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else {
    return value ? TextOf(*value) : std::string();
  }
}

}  // namespace Tovrin
