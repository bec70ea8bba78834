#include "framework/device/tovriner_checker.h"

#include <algorithm>

#include "engine/assets/type_builder.h"
#include "engine/core/state.h"
#include "engine/platform/settings.h"
#include "engine/scene/template.h"

using namespace engine;

namespace Tovrin::Services::ExternalServices::TovrinerChecker {
namespace {

struct Loaded {
  std::shared_ptr<IsTovrinerSettingsAsset> settings;
};

bool IsOverTheAirBuild() {
  const std::string& identifier = Platform().installation.applicationIdentifier;
  return identifier == "ota" || identifier.ends_with(".ota");
}

}  // namespace

void IsTovrinerSettingsAsset::Describe(TypeBuilder<IsTovrinerSettingsAsset>& type) {
  type.Field("EnforceAndroid", &IsTovrinerSettingsAsset::EnforceAndroid);
}

bool TovrinerChecker::IsTovriner(std::string_view gameAccountId) {
  if (IsOverTheAirBuild()) return true;
  const InstallSource source = GetInstallSource();
  if (source == InstallSource::Editor || source == InstallSource::Debug || source == InstallSource::Test) return true;
  return std::ranges::count(TovrinerGameAccounts(), gameAccountId) > 0;
}

TovrinerChecker::InstallSource TovrinerChecker::GetInstallSource() {
  return IsEnforcedOnAndroid() ? InstallSource::Debug : GetSourceFromEngine();
}

TovrinerChecker::InstallSource TovrinerChecker::GetSourceFromEngine() {
  switch (Platform().installation.installMode) {
    case InstallMode::DeveloperBuild: return InstallSource::Debug;
    case InstallMode::AdHoc: return InstallSource::Test;
    case InstallMode::Store: return InstallSource::Store;
    case InstallMode::Editor: return InstallSource::Editor;
    default: return InstallSource::Unknown;
  }
}

IsTovrinerSettingsAsset& TovrinerChecker::Settings() {
  auto& settings = State<Loaded>().settings;
  if (!settings) settings = Resources::Load<IsTovrinerSettingsAsset>("IsTovriner/IsTovrinerSettings");
  if (!settings) settings = std::make_shared<IsTovrinerSettingsAsset>();
  return *settings;
}

std::vector<std::string> TovrinerChecker::TovrinerGameAccounts() {
  return Setting<std::vector<std::string>>("staff.gameAccounts");
}

void TovrinerChecker::OnGameStartStatic() {
  if (!IsEnforcedOnAndroid()) return;
  Resources::Require<Template>("IsTovriner/IsTovrinerAndroidWarning")->Instantiate().KeepOnSceneLoad();
}

}  // namespace Tovrin::Services::ExternalServices::TovrinerChecker
