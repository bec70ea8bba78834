#pragma once

#include <fmt/format.h>

#include <map>

#include "analytics/providers/analytics_provider.h"
#include "engine/assets/type_registry.h"
#include "engine/core/state.h"

/// What the analytics providers of a test were given, each as a line such as `open menu 1 {menu=GAME, name=GAME}`.
/// Parameters are sorted by key, and a float is rounded to hundredths and ends in "f".
struct Recording {
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
  bool ready = true;
  int readinessChecks = 0;
};

/// The recording of the provider of that name in the current run.
inline Recording& Recorded(const std::string& provider) {
  return engine::State<std::map<std::string, Recording>>()[provider];
}

/// A game-play provider called `ProviderName`, with a configuration called `ConfigName`. It fails on the event
/// "poison".
template <const char* ProviderName, const char* ConfigName = ProviderName>
class RecordingProvider final : public Tovrin::Services::ExternalServices::Analytics::IAnalyticsProvider {
  using EventParameters = Tovrin::Services::ExternalServices::Analytics::EventParameters;
  using ConfigTemplate = Tovrin::Services::ExternalServices::Analytics::AnalyticsConfigTemplate;

public:
  static void Register(engine::TypeRegistry& types) {
    types.Add<Config, ConfigTemplate>(fmt::format("Test.{}Config", ConfigName));
    types.Add<RecordingProvider, IAnalyticsProvider>(fmt::format("Test.{}Provider", ConfigName));
  }

  std::string Name() const override { return ProviderName; }
  bool IsReady() const override {
    ++Recorded(Name()).readinessChecks;
    return Recorded(Name()).ready;
  }

  void SetUserConsent(bool consent) override { Note("consent {}", consent); }
  void Init(Configuration config) override { Note("init {}", config->Name()); }
  void SetUserProperty(const std::string& name, int value) override { Note("int {}={}", name, value); }
  void SetUserProperty(const std::string& name, float value) override { Note("float {}={}", name, value); }
  void SetUserProperty(const std::string& name, bool value) override { Note("bool {}={}", name, value); }
  void SetUserProperty(const std::string& name, const std::string& value) override { Note("text {}={}", name, value); }
  void SaveUserProperties() override { Note("save"); }

  void SendEvent(const std::string& key, float value, EventParameters parameters) override {
    if (key == "poison") throw std::runtime_error("poisoned");
    std::vector<std::string> entries;
    for (const auto& [name, held] : parameters) {
      entries.push_back(name + "=" + std::visit([](const auto& typed) { return Text(typed); }, held));
    }
    std::ranges::sort(entries);
    Note("{} {} {{{}}}", key, Rounded(value), fmt::join(entries, ", "));
  }

private:
  struct Config final : ConfigTemplate {
    Config() : ConfigTemplate(ConfigName, true) {}
  };

  static float Rounded(float value) { return std::round(value * 100) / 100; }
  static std::string Text(float value) { return fmt::format("{}f", Rounded(value)); }
  static std::string Text(const auto& value) { return fmt::format("{}", value); }

  void Note(std::string_view form, const auto&... parts) {
    Recorded(Name()).lines.push_back(fmt::format(fmt::runtime(form), parts...));
  }
};
