#include "data/module.h"

#include "data/applications/application_settings.h"
#include "data/language/localized_text_behaviour.h"
#include "data/logs/online_logger.h"
#include "data/settings/symbols_manager.h"
#include "data/settings/workspace_settings.h"
#include "engine/assets/type_registry.h"

namespace modules {

void RegisterDataTypes(engine::TypeRegistry& types) {
  using namespace Tovrin;
  types.Add<ApplicationSettings>("ApplicationSettings");
  types.Add<SymbolsManager>("SymbolsManager");
  types.Add<WorkspaceSettings>("WorkspaceSettings");
  types.Add<Services::DevTools::Language::LocalizedTextBehaviour>(
      "Tovrin.Services.DevTools.Language.LocalizedTextBehaviour");
  types.AddStartHook(&OnlineLogger::InstantiateOnGameStart);
}

}  // namespace modules
