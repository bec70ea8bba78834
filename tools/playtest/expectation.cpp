/*
 * Compares one key of the game's state with a value from a script. The constructor settles key and
 * operator, so a misspelt one fails before any state is read. Holds reads the key afresh on each
 * call and chooses the comparison by what it finds: a list, two numbers or text.
 */
#include "playtest/expectation.h"

#include <fmt/core.h>
#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

namespace playtest {
namespace {

constexpr std::array<std::string_view, 8> Operators{"==", "!=", "<", "<=", ">", ">=", "has", "lacks"};

const StateKey& FindKey(std::string_view name) {
  const auto key = std::ranges::find(StateKeys(), name, &StateKey::name);
  if (key == StateKeys().end()) throw Failure(fmt::format("the state has no key \"{}\"", name));
  return *key;
}

// Empty when the text is no decimal number. 1024 bits hold some 300 digits, so large amounts of
// money are not rounded to a double.
std::optional<mpf_class> NumberIn(const std::string& text) {
  constexpr int Bits = 1024;
  mpf_class number(0, Bits);
  return number.set_str(text, 10) == 0 ? std::optional(number) : std::nullopt;
}

// Looks for the sign of the order within the operator: "<=" contains '<' and '=', so it accepts
// less and equal. "!=" goes first because it contains '=' too.
bool Accepts(std::string_view comparison, int order) {
  if (comparison == "!=") return order != 0;
  return comparison.find(order < 0 ? '<' : order > 0 ? '>' : '=') != comparison.npos;
}

}  // namespace

// Members are initialised in the order of their declaration, which must stay key, operator, value
// for the words to be read rightly.
Expectation::Expectation(Arguments& arguments)
    : _key(FindKey(arguments.Word())), _operator(arguments.Word()), _value(arguments.Word()) {
  if (std::ranges::count(Operators, _operator) == 0) throw Failure(fmt::format("\"{}\" is no operator", _operator));
  if (_value.size() >= 2 && _value.starts_with('"') && _value.ends_with('"'))
    _value = _value.substr(1, _value.size() - 2);
}

bool Expectation::Holds(const SimulatedGame& game) const {
  const nlohmann::ordered_json actual = _key.read(game);
  const bool isMember = _operator == "has" || _operator == "lacks";
  if (isMember && !actual.is_array()) throw Failure("only lists are compared with has and lacks");
  if (actual.is_array()) {
    // The value is compared as a string, so a list of numbers never has a member "3".
    if (isMember) return (std::count(actual.begin(), actual.end(), _value) > 0) == (_operator == "has");
    if (_operator != "==" && _operator != "!=") throw Failure("lists are compared with ==, !=, has and lacks");
    const auto wanted = nlohmann::ordered_json::parse(_value, nullptr, false);
    if (wanted.is_discarded()) throw Failure(fmt::format("{} is no JSON", _value));
    return (actual == wanted) == (_operator == "==");
  }

  // Strings go without their JSON quotes; null becomes the text "null".
  const std::string text = actual.is_string() ? actual.get<std::string>() : actual.dump();
  const auto left = NumberIn(text);
  const auto right = NumberIn(_value);
  if (left && right) return Accepts(_operator, cmp(*left, *right));
  if (_operator == "==" || _operator == "!=") return Accepts(_operator, text.compare(_value));
  if (actual.is_null()) return false;
  throw Failure(fmt::format("{} and {} have no order", text, _value));
}

std::string Expectation::Actual(const SimulatedGame& game) const {
  return fmt::format("{} is {}", _key.name, _key.read(game).dump());
}

}  // namespace playtest
