/*
 * Registers the developer tools and console commands, and adds the hook that makes the menu at the
 * start.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "game/developer/commands.h"
#include "game/developer/developer_console.h"
#include "game/developer/developer_menu.h"
#include "game/developer/gm_panel.h"

namespace Pellmoor {

void RegisterDeveloperTypes(engine::TypeRegistry& types) {
  types.Add<DeveloperMenu>("Pellmoor.DeveloperMenu");
  types.Add<DeveloperScene>("Pellmoor.DeveloperScene");
  types.Add<DeveloperConsole>("Pellmoor.DeveloperConsole");
  types.Add<GMPanel>("GMPanel");

  // The console lists what the registry holds as derived from ConsoleCommand, so a new command
  // shows up there only once it is added below with that base.
  types.Add<ConsoleCommand>("Pellmoor.ConsoleCommand");
  types.Add<SetAbBalancingMultiply, ConsoleCommand>("SetAbBalancingMultiply");
  types.Add<SetGold, ConsoleCommand>("SetGold");
  types.Add<SetTimeScale, ConsoleCommand>("SetTimeScale");

  types.AddStartHook(&DeveloperMenu::InstallInDeveloperBuild);
}

}  // namespace Pellmoor
