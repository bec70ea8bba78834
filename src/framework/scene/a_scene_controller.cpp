#include "framework/scene/a_scene_controller.h"

#include "engine/scene/scenes.h"

namespace Tovrin::Tools::Engine {

using namespace engine;

ASceneController::RootPromise ASceneController::LoadSceneAsync(std::string sceneName, Vec3 position, bool mergeScene) {
  const Ref<Scene> destination = mergeScene ? &Scenes::Active() : nullptr;
  return Scenes::LoadAsync(std::move(sceneName), LoadMode::Additive).Then([=](Ref<Scene> scene) -> Ref<SceneObject> {
    if (scene->Roots().empty()) return {};
    SceneObject& root = *scene->Roots().front();
    root.SetPosition(position);
    if (destination && !destination->IsDoomed()) Scenes::Merge(*scene, *destination);
    if (auto* controller = root.Get<ASceneController>()) controller->InitScene();
    return &root;
  });
}

}  // namespace Tovrin::Tools::Engine
