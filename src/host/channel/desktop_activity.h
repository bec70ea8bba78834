#pragma once

#include <map>

#include "engine/platform/activity.h"
#include "host/channel/channel_behaviour.h"
#include "host/channel/recent.h"

namespace host {

/// Stands in for the phone's activity and the channel's SDK. It knows every method of the SDK, shows no
/// advertisement, answers as its behaviour says, and sends nothing anywhere. An answer never comes inside the call.
class DesktopActivity final : public engine::Activity, private engine::Vibrator {
public:
  /// Statistics events of further kinds are not counted.
  static constexpr std::size_t MaxStatistics = 4096;

  explicit DesktopActivity(ChannelBehaviour initialBehaviour) : behaviour(std::move(initialBehaviour)) {}

  Result Call(std::string_view method, std::span<const Argument> arguments) override;
  bool HasPermission(std::string_view /*permission*/) const override { return false; }
  engine::Vibrator& VibratorService() override { return *this; }

  /// What it was told to do lately, as TextOfCall writes it. Questions and TJCustomEvent are not listed.
  std::vector<std::string> TakeCalls() { return _calls.Take(); }
  /// How often TJCustomEvent came with that id and label.
  std::uint64_t StatisticsCount(std::string_view eventId, std::string_view label = {}) const;

  /// May be changed at any time.
  ChannelBehaviour behaviour;

private:
  struct Method;
  static const Method* Find(std::string_view name, std::span<const Argument> arguments);

  void Vibrate(std::int64_t milliseconds) override;
  void Vibrate(std::span<const std::int64_t> pattern, int repeatFrom) override;

  void Count(std::string_view eventId, std::string_view label);
  void PlayAdvertisement(std::string_view placement) const;

  /// Orders pairs of texts and pairs of views alike, so that counting copies nothing.
  struct ByTexts {
    using is_transparent = void;
    using Texts = std::pair<std::string_view, std::string_view>;
    bool operator()(Texts left, Texts right) const { return left < right; }
  };

  Recent<std::string> _calls;
  std::map<std::pair<std::string, std::string>, std::uint64_t, ByTexts> _statistics;
};

/// Such as `openYsAd("load_msg", 600, 450, 240, 300)`. A long ends in L, and a map is written `{key=value}`.
std::string TextOfCall(std::string_view method, std::span<const engine::Activity::Argument> arguments);

}  // namespace host
