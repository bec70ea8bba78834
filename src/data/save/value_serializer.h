#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrin {

/// A length of time in ticks of 100 ns, the precision with which it is saved.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// A value's text is not JSON, or is not something that the type asked for can hold.
class UnreadableValueException : public std::runtime_error {
public:
  using runtime_error::runtime_error;
};

/// Saved values to strict JSON text and back.
namespace ValueSerializer {

std::string Serialize(bool value);
std::string Serialize(int value);
std::string Serialize(int64_t value);
/// The fewest digits that read back to the same value, with ".0" after a whole number.
std::string Serialize(float value);
std::string Serialize(double value);
/// A JSON string of the form [-][d.]hh:mm:ss[.fffffff].
std::string Serialize(TimeSpan value);
std::string Serialize(std::string_view value);
/// A null pointer is the absent text, `null`.
std::string Serialize(const char* value);
std::string Serialize(std::nullptr_t);
std::string Serialize(const std::vector<int64_t>& values);

/// Reads `text` as a bool, int, int64_t, float, double, TimeSpan, std::string or std::vector<int64_t>. Numbers,
/// booleans and texts convert into each other where the value survives; otherwise throws UnreadableValueException.
template <class T>
T Deserialize(std::string_view text);

}  // namespace ValueSerializer
}  // namespace Tovrin
