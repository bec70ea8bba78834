/*
 * Cuts a script line into words from the left and turns them into checked values. What is still
 * unread stays in _rest; the typed readers go through Word, and Word goes through Rest, so a
 * missing argument is noticed in one place.
 */
#include "playtest/arguments.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "engine/core/parse_number.h"
#include "engine/core/trimmed.h"

namespace playtest {
namespace {

constexpr std::string_view Spaces = " \t\r";
constexpr int LargestSide = 8192;

template <class T>
T Parse(std::string_view word) {
  const auto value = engine::ParseNumber<T>(word);
  if (!value || !std::isfinite(*value)) {
    throw Failure(fmt::format("\"{}\" is not a {}", word, std::is_integral_v<T> ? "whole number" : "number"));
  }
  return *value;
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(engine::Trimmed(line)) {}

std::string Arguments::Word() {
  const std::string all = Rest();
  // With no space left the search gives npos, and the minimum makes the last word run to the end.
  // From "tap 12 30" it returns "tap" and leaves "12 30".
  const std::size_t end = std::min(all.find_first_of(Spaces), all.size());
  _rest = engine::Trimmed(all.substr(end));
  return all.substr(0, end);
}

std::string Arguments::Rest() {
  if (IsEmpty()) throw Failure("an argument is missing");
  // Leaves _rest empty, which is why Word has to put back what follows its word.
  return std::exchange(_rest, {});
}

double Arguments::Number() { return Parse<double>(Word()); }

std::int64_t Arguments::Integer() { return Parse<std::int64_t>(Word()); }

double Arguments::Seconds() {
  const double seconds = Number();
  if (seconds < 0) throw Failure("a time cannot be negative");
  return seconds;
}

bool Arguments::Switch() {
  const std::string word = Word();
  if (word != "on" && word != "off") throw Failure("expected on or off");
  return word == "on";
}

engine::Size2 Arguments::Size() {
  const std::string word = Word();
  const std::size_t cross = word.find('x');
  if (cross == word.npos) throw Failure("expected a size such as 540x960");
  // For "540x960" the cross is at 3, which gives 540 and 960.
  const engine::Size2 size{Parse<int>(word.substr(0, cross)), Parse<int>(word.substr(cross + 1))};
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LargestSide) throw Failure("no screen has that size");
  return size;
}

void Arguments::Finish() const {
  if (!IsEmpty()) throw Failure(fmt::format("\"{}\" is one argument too many", _rest));
}

}  // namespace playtest
