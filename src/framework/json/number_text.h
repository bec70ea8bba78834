#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The text form of numbers, which never depends on the device's language.
namespace Tovrin::Libs::JSON {

/// Appends at most 15 significant digits: 2.5, 0.0001, 1608249600000, 1E+15, 1E-05. What is not finite is written as
/// NaN, Infinity or -Infinity, which ReadNumber does not accept.
void WriteNumber(std::string& builder, double number);

/// Accepts surrounding white space, a sign, digits with commas between groups, a fraction and an exponent. Gives
/// nothing for any other text, and for a number beyond the range of a double.
std::optional<double> ReadNumber(std::string_view text);

}  // namespace Tovrin::Libs::JSON
