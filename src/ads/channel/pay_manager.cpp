#include "ads/channel/pay_manager.h"

#include "ads/channel/android/pay_android.h"
#include "ads/channel/sys.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

using namespace engine;

namespace Zeko {
namespace {

/// Inactive objects count too, which the searches of Scenes leave out.
void GatherExitPanels(const std::vector<SceneObject*>& objects, std::vector<Ref<SceneObject>>& panels) {
  for (const SceneObject* object : objects) {
    if (object->Get<Canvas>()) panels.emplace_back(Extend::Sys::FindChild(*object, "ExitPanel"));
    GatherExitPanels(object->Children(), panels);
  }
}

}  // namespace

void PayManager::init() { FallBackTo<PayAndroid>(); }

void PayManager::ShowExitPanel() {
  if (IsSupportExit()) return OpenExitGame();
  std::vector<Ref<SceneObject>> panels;
  for (const Scene* scene : State<World>().AllScenes()) GatherExitPanels(scene->Roots(), panels);
  for (const Ref<SceneObject>& panel : panels) {
    if (panel) panel->SetActive(true);
  }
}

}  // namespace Zeko
