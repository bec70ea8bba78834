/*
 * Puts the developer menu into developer builds, and opens and closes tool scenes on top of the
 * game.
 */
#include "game/developer/developer_menu.h"

#include "engine/assets/type_builder.h"
#include "engine/platform/host.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace Pellmoor {

using namespace engine;

void DeveloperMenu::Describe(TypeBuilder<DeveloperMenu>& type) {
  type.Operation("OpenScene", &DeveloperMenu::OpenScene);
}

void DeveloperMenu::InstallInDeveloperBuild() {
  if (Platform().installation.installMode != InstallMode::DeveloperBuild) return;
  // Without being kept, the menu would go away with the scene in which it was made.
  Resources::Require<Template>("templates/developer/menu")->Instantiate().KeepOnSceneLoad();
}

void DeveloperMenu::OpenScene(const std::string& name) { Scenes::Load(name, LoadMode::Additive); }

void DeveloperScene::Describe(TypeBuilder<DeveloperScene>& type) { type.Operation("Close", &DeveloperScene::Close); }

// Unloads whichever scene holds this component, so the same class serves every tool scene.
void DeveloperScene::Close() { Scenes::Unload(Owner().ContainingScene().Name()); }

}  // namespace Pellmoor
