#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/random/random_utils.h"
#include "framework/text/text_of.h"

/// Operations on a vector, an array or a span. Those that give an element throw std::out_of_range when there is none.
/// Where a generator may be given, null stands for a new one.
namespace Tovrin::Tools::Extensions::ListExtension {

template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List>
bool IsInRange(const List& list, int index) {
  return index >= 0 && index < Count(list);
}

template <class List>
std::ranges::range_value_t<List> ElementAt(const List& list, int index) {
  if (IsInRange(list, index)) return list[index];
  throw std::out_of_range("There is no element " + TextOf(index) + " in a list of " + TextOf(Count(list)));
}

/// An index beyond either end means that end.
template <class List>
auto ClampElement(const List& list, int index) {
  return ElementAt(list, std::max(std::min(index, Count(list) - 1), 0));
}

/// Goes round and round: a, b, c, a, b, c. A negative index is out of range.
template <class List>
auto LoopElement(const List& list, int index) {
  return ElementAt(list, index < 0 || std::empty(list) ? index : index % Count(list));
}

/// Goes there and back: a, b, c, c, b, a. A negative index is out of range.
template <class List>
auto PingPongElement(const List& list, int index) {
  const int count = Count(list);
  const bool goesBack = count > 0 && index / count % 2 == 1;
  return LoopElement(list, goesBack ? count - 1 - index % count : index);
}

template <class List>
auto RandomElement(const List& list, engine::RandomGenerator* generator = nullptr) {
  return ElementAt(list, generator ? generator->Next(Count(list)) : NewGenerator().Next(Count(list)));
}

template <class List>
void Shuffle(List& list, engine::RandomGenerator* generator = nullptr) {
  if (!generator) {
    engine::RandomGenerator fresh = NewGenerator();
    return Shuffle(list, &fresh);
  }
  for (int n = Count(list); n > 1; --n) std::iter_swap(std::begin(list) + generator->Next(n), std::begin(list) + n - 1);
}

/// As many of the first elements as there are, up to `count`.
template <class List>
auto GetFirstXItem(const List& list, int count) {
  const auto first = std::begin(list);
  return std::vector<std::ranges::range_value_t<List>>(first, first + std::clamp(count, 0, Count(list)));
}

template <class List>
auto Shuffled(const List& list, engine::RandomGenerator* generator = nullptr) {
  auto copy = GetFirstXItem(list, Count(list));
  Shuffle(copy, generator);
  return copy;
}

template <class List>
std::string Joined(const List& list, std::string_view separator) {
  std::string text;
  for (int index = 0; index < Count(list); ++index) text.append(index ? separator : "") += TextOf(list[index]);
  return text;
}

/// The count, then a line for each element.
template <class List>
std::string GetString(const List& list) {
  return "[" + TextOf(Count(list)) + (std::empty(list) ? "]:\n" : "]:\n\t") + Joined(list, ",\n\t");
}

template <class List>
void Print(const List& list) {
  engine::Log::Info(GetString(list));
}

}  // namespace Tovrin::Tools::Extensions::ListExtension
