#pragma once

#include <string>
#include <typeinfo>

namespace Tovrin {

/// A type's name with its namespaces, joined by full stops: "Tovrin.GameFlow.GameFlow".
std::string FullTypeName(const std::type_info& type);

/// The same without the namespaces: "GameFlow".
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
  return FullTypeName(typeid(T));
}

template <class T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace Tovrin
