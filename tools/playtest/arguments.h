#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace playtest {

/// A line of a script did not do, or did not find, what it says.
class Failure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// The words of one line, taken from the left. Asking for one that is missing or malformed throws a Failure.
class Arguments {
public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return _rest.empty(); }
  bool StartsWithDigit() const { return !IsEmpty() && _rest.front() >= '0' && _rest.front() <= '9'; }

  std::string Word();
  /// All that is left, spaces included.
  std::string Rest();
  double Number();
  std::int64_t Integer();
  /// A number that is not negative.
  double Seconds();
  /// "on" or "off".
  bool Switch();
  /// Such as "540x960".
  engine::Size2 Size();

  /// Fails when a word is left.
  void Finish() const;

private:
  std::string _rest;
};

}  // namespace playtest
