#pragma once

#include <string>

namespace Tovrin::Tools::Class {

/// A value with the key under which it is known.
template <class T>
struct CustomField {
  std::string Key;
  T Value;
};

}  // namespace Tovrin::Tools::Class
