#pragma once

#include <memory>

namespace Tovrin::Services::Monetization {

/// A service, and how its start went.
template <class T>
struct ServiceContainer {
  static constexpr int NotInitialized = 0;
  static constexpr int Initialized = 1;
  static constexpr int InitializationFailed = -1;

  /// Without an instance it makes a new T.
  explicit ServiceContainer(std::unique_ptr<T> instance = nullptr)
      : Service(instance ? std::move(instance) : std::make_unique<T>()) {}

  bool IsCorrectlyInit() const { return CorrectlyInit > 0; }

  int CorrectlyInit = NotInitialized;
  const std::unique_ptr<T> Service;
};

}  // namespace Tovrin::Services::Monetization
