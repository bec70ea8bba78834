#pragma once

#include "analytics/named_config.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tovrin::Services::ExternalServices::Analytics {

/// The names of providers that the event catalogues treat specially.
struct ProvidersNaming {
  static constexpr std::string_view AMPLITUDE = "Amplitude";
  static constexpr std::string_view G_TOVRALYTICS = "GoogleTovralytics";
  static constexpr std::string_view ENGINEEDITOR = "EngineEditorProvider";
};

/// What one provider is used for. Its name starts the provider of that name in any letter case, but events reach only
/// the provider of exactly that name.
class AnalyticsConfigTemplate : public NamedConfig {
public:
  static void Describe(engine::TypeBuilder<AnalyticsConfigTemplate>& type);

  explicit AnalyticsConfigTemplate(std::string name = {}, bool useForGamePlay = false, std::string linkToMenu = {})
      : NamedConfig(std::move(name)), _linkToMenu(std::move(linkToMenu)), _useForGamePlay(useForGamePlay) {}

  /// Where an editor finds the service's own settings.
  const std::string& LinkToMenu() const { return _linkToMenu; }
  bool UseForGamePlay() const { return _useForGamePlay; }
  /// For the events of user acquisition.
  bool UseForUA() const { return _useForUA; }

protected:
  std::string _linkToMenu;
  bool _useForGamePlay;
  bool _useForUA = false;
};

struct AdjustAnalyticsConfig final : AnalyticsConfigTemplate {
  static void Describe(engine::TypeBuilder<AdjustAnalyticsConfig>& type);

  AdjustAnalyticsConfig() : AnalyticsConfigTemplate("Adjust") {}

  bool ForProduction = false;
  std::string AdjustAppTokenIOS;
  std::string AdjustAppTokenAndroid;
};

struct EditorAnalyticsProviderConfiguration final : AnalyticsConfigTemplate {
  EditorAnalyticsProviderConfiguration() : AnalyticsConfigTemplate(std::string(ProvidersNaming::ENGINEEDITOR)) {}

  void SetUA(bool use) { _useForUA = use; }
  void SetGamePlay(bool use) { _useForGamePlay = use; }
};

struct FacebookAnalyticsConfig final : AnalyticsConfigTemplate {
  FacebookAnalyticsConfig() : AnalyticsConfigTemplate("Facebook", true, "Facebook/Edit Settings") {}
};

struct FirebaseAnalyticsConfig final : AnalyticsConfigTemplate {
  FirebaseAnalyticsConfig() : AnalyticsConfigTemplate("Firebase") {}
};

struct GameAnalyticsConfig final : AnalyticsConfigTemplate {
  GameAnalyticsConfig() : AnalyticsConfigTemplate("GameAnalytics", true, "Window/GameAnalytics/Select Settings") {}
};

struct TenjinAnalyticsConfig final : AnalyticsConfigTemplate {
  TenjinAnalyticsConfig() : AnalyticsConfigTemplate("Tenjin") {}
};

struct WebGLAnalyticsConfig final : AnalyticsConfigTemplate {
  WebGLAnalyticsConfig() : AnalyticsConfigTemplate("WebGL") {}
};

/// The list that the hub goes by: exactly one entry for each registered configuration class, sorted by name.
class AnalyticsProviderConfig final : public engine::Asset {
public:
  static constexpr std::string_view filePath = "Analytics";
  static constexpr std::string_view fileName = "AnalyticsConfig";

  static void Describe(engine::TypeBuilder<AnalyticsProviderConfig>& type);

  /// The asset of that name, or else an empty one, set up once.
  static AnalyticsProviderConfig& Instance();

  /// Keeps the first entry of each class. A class without one gets the first that is loaded, or else a new one.
  void SetupConfiguration();

  std::vector<std::shared_ptr<AnalyticsConfigTemplate>> configurations;
};

}  // namespace Tovrin::Services::ExternalServices::Analytics
