#pragma once

#include "analytics/providers/analytics_provider.h"

namespace Tovrin::Services::ExternalServices::Analytics {

/// Hands each event's name and value to the host's analytics client. The parameters are dropped.
class GameAnalyticsProvider final : public IAnalyticsProvider {
public:
  bool IsReady() const override { return true; }
  std::string Name() const override { return "GameAnalytics"; }
  void Init(Configuration config) override;
  void SendEvent(const std::string& key, float value, EventParameters parameters) override;
};

/// A service that the configuration may name, but whose client this build lacks: it never becomes ready.
class PlaceholderProvider : public IAnalyticsProvider {
public:
  bool IsReady() const override { return false; }
  void Init(Configuration config) override;
  void SendEvent(const std::string& /*key*/, float /*value*/, EventParameters /*parameters*/) override {}
};

class AdjustProvider final : public PlaceholderProvider {
public:
  std::string Name() const override { return "Adjust"; }
};

class FacebookAnalytics final : public PlaceholderProvider {
public:
  std::string Name() const override { return "Facebook"; }
};

}  // namespace Tovrin::Services::ExternalServices::Analytics
