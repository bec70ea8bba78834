#pragma once

#include <iterator>
#include <ranges>
#include <vector>

#include "engine/core/random.h"

/// Adding to, filtering and drawing from sequences.
namespace Tovrin::Tools::Extensions::IEnumerableExtensions {

/// A new list: the sequence, then the element.
template <class Sequence, class T = std::ranges::range_value_t<Sequence>>
std::vector<T> Add(const Sequence& sequence, std::type_identity_t<T> element) {
  std::vector<T> longer(std::begin(sequence), std::end(sequence));
  longer.push_back(std::move(element));
  return longer;
}

/// The filter sees the elements from the last to the first.
template <class T, class Filter>
std::vector<T>& RemoveFilter(std::vector<T>& list, Filter filter) {
  for (std::size_t index = list.size(); index-- > 0;) {
    if (filter(list[index])) list.erase(list.begin() + index);
  }
  return list;
}

/// For each element that is removed, `newElement` is added at the end.
template <class T, class Filter>
std::vector<T>& ReplaceFilter(std::vector<T>& list, std::type_identity_t<T> newElement, Filter filter) {
  const std::size_t count = list.size();
  RemoveFilter(list, filter).resize(count, newElement);
  return list;
}

/// From the run's random source; 0 for an empty list.
template <class List>
int GetRandomIndex(const List& list) {
  return std::empty(list) ? 0 : engine::Random().Next(static_cast<int>(std::size(list)));
}

/// The default value for an empty list.
template <class List, class T = std::ranges::range_value_t<List>>
T GetRandomElement(const List& list) {
  return std::empty(list) ? T() : list[GetRandomIndex(list)];
}

}  // namespace Tovrin::Tools::Extensions::IEnumerableExtensions
