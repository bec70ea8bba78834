/*
 * Reads and writes the workspace settings and carries them over into SymbolsManager. Save is the
 * centre: it takes in the JSON, derives the symbols from the result, then stores both assets. Get
 * runs it on each call, so fetching the settings also writes them.
 */
#include "data/settings/workspace_settings.h"

#include "data/settings/symbols_manager.h"
#include "engine/assets/type_builder.h"
#include "engine/core/enum_name.h"
#include "engine/platform/settings.h"

namespace Tovrin {

void WorkspaceSettings::Describe(engine::TypeBuilder<WorkspaceSettings>& type) {
  type.Field("Environment", &WorkspaceSettings::Environment)
      .Field("LocalIP", &WorkspaceSettings::LocalIP)
      .Field("RequestTimeout", &WorkspaceSettings::RequestTimeout)
      .Field("CustomSymbols", &WorkspaceSettings::CustomSymbols);
}

WorkspaceSettings& WorkspaceSettings::Get() {
  // Uses Instance because Save must not come back through Get, which would recurse without end.
  Instance().Save();
  return Instance();
}

void WorkspaceSettings::Save(const JSONObject& json) {
  // Comes first, since GetEnvironmentSymbol below reads the Environment that this may change.
  Init(json);
  SymbolsManager& symbols = SymbolsManager::Get();
  symbols.SetDependentSymbol("ENVIRONMENT", GetEnvironmentSymbol());
  // Done ahead of the custom symbols, so an object that names one of these can still switch it on
  // in this call.
  symbols.RemoveIndependentSymbols({"QX_AMPLITUDE", "QX_KINESIS"});
  if (json["customSymbols"].IsObject()) ApplyCustomSymbols(json["customSymbols"].AsObject());
  symbols.Save();
  SaveInstance();
}

void WorkspaceSettings::ApplyCustomSymbols(const JSONObject& switches) {
  SymbolsManager& symbols = SymbolsManager::Get();
  // Needs the old list, so it runs before the assignment below. With A and B listed, switches of B
  // off and C on turn A off, make the list B and C, then apply both.
  for (const std::string& name : CustomSymbols) {
    if (!switches.Has(name)) symbols.RemoveIndependentSymbol(name);
  }
  CustomSymbols = switches.Keys();
  for (const auto& [name, isActive] : switches) symbols.AffectIndependentSymbol(name, isActive.ToBool());
}

void WorkspaceSettings::Init(const JSONObject& json) {
  // The argument only selects the overload by its type. A name's position is the enumerator's
  // value, "LOCAL" at 1 being LOCAL, so both orders must agree. An unknown name changes nothing.
  const auto names = EnumNames(Environment);
  if (const auto named = std::ranges::find(names, json["environment"].Value()); named != names.end()) {
    Environment = static_cast<ENVIRONMENT>(named - names.begin());
  }
  if (json.Has("localIP")) LocalIP = json["localIP"].Value();
  if (json.Has("requestTimeout")) RequestTimeout = json["requestTimeout"].ToInt();
  if (!json["customSymbols"].IsArray()) return;
  CustomSymbols.clear();
  for (const JSONNode& name : json["customSymbols"].AsArray()) CustomSymbols.push_back(name.Value());
}

JSONObject WorkspaceSettings::ToJSON() const {
  JSONArray names;
  for (const std::string& name : CustomSymbols) names.Add(name);
  JSONObject json{
      {"environment", engine::EnumName(Environment)}, {"requestTimeout", RequestTimeout}, {"customSymbols", names}};
  json.Set("localIP", LocalIP);
  return json;
}

std::string WorkspaceSettings::GetEnvironmentSymbol() const {
  switch (Environment) {
    case ENVIRONMENT::PRODUCTION: return "QX_PRODUCTION";
    case ENVIRONMENT::LOCAL: return "QX_LOCAL";
  }
  // Reached for a value outside the enumeration, for which GetUrl throws instead.
  return {};
}

std::string WorkspaceSettings::GetUrl(std::optional<ENVIRONMENT> environment) const {
  switch (environment.value_or(Environment)) {
    case ENVIRONMENT::PRODUCTION: return "https://" + engine::Setting<std::string>("backOffice.host");
    case ENVIRONMENT::LOCAL: return "http://" + LocalIP + ":3000";
  }
  throw std::runtime_error("You have to specify your environment in the Tovrin Admin Editor Settings Window.");
}

}  // namespace Tovrin
