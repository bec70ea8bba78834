#pragma once

#include <algorithm>

#include "data/save/data_save.h"

namespace Pellmoor {

/// A saved number, brought into a range. One that cannot be read is logged, and takes the default like an absent one.
template <class T>
T LoadInRange(std::string_view key, T min, T max, T defaultValue = {}) {
  const T saved = Tovrin::DataSave::GetOrDefault(key, defaultValue);
  return saved >= min ? std::min(saved, max) : min;
}

inline float LoadSeconds(std::string_view key) {
  constexpr float ThirtyYears = 1e9f;
  return LoadInRange(key, 0.f, ThirtyYears);
}

}  // namespace Pellmoor
