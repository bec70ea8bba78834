#pragma once

#include "framework/collections/enumerable_extensions.h"
#include "framework/collections/list_extension.h"

/// Operations on an enumeration E that lists its members beside it: by `EnumNames(E)` when they count up from 0, and
/// otherwise by `EnumValues(E)`.
namespace Tovrin::Tools::Extensions::EnumUtils {

constexpr bool HasFlag(int value, int flag) { return (value & flag) == flag; }

/// In ascending order.
template <class E>
std::vector<E> GetValuesAsList() {
  std::vector<E> values;
  if constexpr (requires { EnumValues(E{}); }) {
    for (const E value : EnumValues(E{})) values.push_back(value);
    std::sort(values.begin(), values.end());
  } else {
    while (values.size() < EnumNames(E{}).size()) values.push_back(static_cast<E>(values.size()));
  }
  return values;
}

template <class E>
std::vector<E> GetValues() {
  return GetValuesAsList<E>();
}

/// The argument only selects the type.
template <class E>
std::vector<E> GetEnumValues(E = {}) {
  return GetValuesAsList<E>();
}

/// Throws std::out_of_range for a negative index.
template <class E>
E LoopElement(int index) {
  return ListExtension::LoopElement(GetValuesAsList<E>(), index);
}

template <class E>
E RandomElement() {
  return IEnumerableExtensions::GetRandomElement(GetValuesAsList<E>());
}

}  // namespace Tovrin::Tools::Extensions::EnumUtils
