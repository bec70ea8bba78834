#pragma once

#include <utility>

#include "engine/core/event.h"

namespace Tovrin::Tools::Class {

/// A value that tells of every assignment, also of one that changes nothing.
template <class T>
class ObservableProperty {
public:
  ObservableProperty() = default;
  explicit ObservableProperty(T initialValue) : _value(std::move(initialValue)) {}

  const T& Value() const { return _value; }
  operator const T&() const { return _value; }

  void SetValue(T value) {
    OnValueChanged(_value, value);
    _value = std::move(value);
  }

  /// Raised with the previous value and the new one, before the new one is stored.
  engine::Event<T, T> OnValueChanged;

private:
  T _value{};
};

}  // namespace Tovrin::Tools::Class
