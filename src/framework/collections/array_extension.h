#pragma once

#include "framework/collections/enumerable_extensions.h"
#include "framework/collections/list_extension.h"

/// Operations on a vector, an array or a span. Those that give an element give the default value when there is none.
namespace Tovrin::Tools::Extensions::ArrayExtension {

using ListExtension::Shuffle;
using ListExtension::Shuffled;

template <class Array, class T = std::ranges::range_value_t<Array>>
T First(const Array& array) {
  return std::empty(array) ? T() : *std::begin(array);
}

template <class Array, class T = std::ranges::range_value_t<Array>>
T Last(const Array& array) {
  return std::empty(array) ? T() : *std::rbegin(array);
}

template <class Array>
auto Random(const Array& array) {
  return IEnumerableExtensions::GetRandomElement(array);
}

/// -1 when no element is equal to it.
template <class Array, class T>
int IndexOf(const Array& array, const T& element) {
  const auto found = std::find(std::begin(array), std::end(array), element);
  return found == std::end(array) ? -1 : static_cast<int>(found - std::begin(array));
}

/// The count and the elements, on one line or on several.
template <class Array>
std::string Stringified(const Array& array, bool isInline) {
  const std::string elements = ListExtension::Joined(array, isInline ? ", " : ",\n\t");
  return "[" + TextOf(std::size(array)) + "]: " + (isInline ? elements : "\n[\n" + elements + "\n]");
}

template <class Array>
void Print(const Array& array, bool isInline) {
  engine::Log::Info(Stringified(array, isInline));
}

}  // namespace Tovrin::Tools::Extensions::ArrayExtension
