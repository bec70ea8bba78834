#pragma once

#include <string>

#include "playtest/arguments.h"
#include "playtest/state_keys.h"

namespace playtest {

/// A comparison of one key of the state with a value: "money >= 320", "flow == Play", "tappable has MapButton".
/// Numbers, and texts that are numbers, compare by value at any size.
class Expectation {
public:
  /// Takes KEY OP VALUE. Throws a Failure for an unknown key or operator.
  explicit Expectation(Arguments& arguments);

  /// A key that is null equals "null" and has no order. Throws a Failure when the operator does not suit the values.
  bool Holds(const SimulatedGame& game) const;
  /// Such as `money is "12"`.
  std::string Actual(const SimulatedGame& game) const;

private:
  const StateKey& _key;
  std::string _operator;
  std::string _value;
};

}  // namespace playtest
