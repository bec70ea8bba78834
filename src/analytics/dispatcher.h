#pragma once

#include <deque>
#include <functional>
#include <map>

#include "analytics/providers/analytics_provider.h"
#include "engine/core/event.h"

namespace Tovrin::Services::ExternalServices::Analytics {

/// Owns the hub's providers, and keeps in order whatever cannot reach them yet. What waits for a provider is bounded,
/// and while any waits, each provider is asked for its readiness once in 50 ms. What waits for the hub is not.
class Dispatcher {
public:
  using Delivery = std::function<void(IAnalyticsProvider&)>;

  /// Throws when another provider has that name.
  void Add(std::unique_ptr<IAnalyticsProvider> provider);
  /// By exact name.
  IAnalyticsProvider* Find(std::string_view name) const;

  /// Runs all that waited for it.
  void Open();
  bool IsOpen() const { return _isOpen; }
  void WhenOpen(std::function<void()> work);

  /// Makes the delivery as soon as that provider is ready. An unknown name is skipped, and a failure is dropped.
  void Deliver(std::string_view providerName, Delivery delivery);

private:
  struct Outlet {
    std::unique_ptr<IAnalyticsProvider> provider;
    std::deque<Delivery> waiting;

    /// Whether nothing waits any more.
    bool Drain();
  };

  void StartWatching();
  void LookAgain();

  std::map<std::string, Outlet, std::less<>> _outlets;
  std::deque<std::function<void()>> _beforeOpening;
  std::optional<engine::Subscription> _watch;
  double _nextLook = 0;
  bool _isOpen = false;
};

}  // namespace Tovrin::Services::ExternalServices::Analytics
