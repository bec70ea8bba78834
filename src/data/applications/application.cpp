#include "data/applications/application.h"

#include <algorithm>

#include "engine/core/parse_number.h"
#include "engine/core/words.h"
#include "engine/platform/host.h"
#include "framework/collections/dictionnary_extensions.h"

namespace Tovrin {
namespace {

int ReadVersionPart(std::string_view part) {
  const auto number = engine::ParseNumber<int>(part);
  if (!number) throw std::invalid_argument("\"" + std::string(part) + "\" is not a version's number");
  return *number;
}

}  // namespace

void ApplicationStoreConfig::Init(const JSONObject& json) {
  iOSBundleId = json["iosBundleId"].ToText().value_or(iOSBundleId);
  AndroidBundleId = json["androidBundleId"].ToText().value_or(AndroidBundleId);
  AndroidKeyStoreName = json["androidKeystoreName"].Value();
  AndroidKeyStorePassword = json["androidKeystorePassword"].Value();
}

JSONObject ApplicationStoreConfig::ToJSON() const {
  return {{"iosBundleId", iOSBundleId},
          {"androidBundleId", AndroidBundleId},
          {"androidKeystoreName", AndroidKeyStoreName},
          {"androidKeystorePassword", AndroidKeyStorePassword}};
}

Application::Application() : VersionNumber(engine::Platform().installation.applicationVersion) {}

void Application::Init(const JSONObject& json) {
  const auto objectAt = [&](std::string_view key) { return json.Has(key) ? json[key].AsObject() : nullptr; };
  Name = json["name"].Value();
  Slug = json["slug"].ToText();
  IconURL = json["icon_url"].Value();
  OrgSlug = json["OrganizationSlug"].Value();
  VersionNumber = json["versionNumber"].ToText().value_or(VersionNumber.empty() ? "0.1.0" : VersionNumber);
  if (json.Has("buildNumber")) BuildNumber = json["buildNumber"].ToInt();
  isArchived = json["isArchived"].ToBool();
  StoreConfig = {};
  StoreConfig.Init(objectAt("storeConfig"));
  ModulesConfig.Clear();
  for (const auto& [module, config] : objectAt("modules")) ModulesConfig.Set(module, config.AsObject());
}

JSONObject Application::ToJSON() const {
  return {{"name", Name},
          {"slug", Slug},
          {"OrganizationSlug", OrgSlug},
          {"versionNumber", VersionNumber},
          {"buildNumber", BuildNumber},
          {"icon_url", IconURL},
          {"isArchived", isArchived},
          {"storeConfig", StoreConfig.ToJSON()},
          {"modules", Tools::Extensions::DictionnaryExtensions::ConvertToJSON(ModulesConfig)}};
}

int Application::GetAndroidVersionCode() const {
  if (std::ranges::count(VersionNumber, '.') != 2) return 0;
  int64_t code = 0;
  for (const std::string_view part : engine::Split(VersionNumber, '.')) code = (code + ReadVersionPart(part)) * 100;
  code += BuildNumber;
  if (!std::in_range<int>(code)) throw std::out_of_range("The version " + VersionNumber + " is too high for a code");
  return static_cast<int>(code);
}

}  // namespace Tovrin
