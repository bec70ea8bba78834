#pragma once

#include <string>

#include "engine/core/promise.h"
#include "engine/scene/component.h"

namespace Tovrin::Tools::Engine {

/// The base of the component on a scene's first root object that sets the scene going.
class ASceneController : public engine::Component {
public:
  using RootPromise = engine::Promise<engine::Ref<engine::SceneObject>>;

  virtual void InitScene() = 0;

  /// Loads a scene beside the others and moves its first root to `position`. With `mergeScene` its objects then go into
  /// the scene that is active now, if that is still loaded. Last, the root's controller is started, if it has one.
  /// The promise gives the root, or nothing for an empty scene, and is rejected when the load or InitScene fails.
  static RootPromise LoadSceneAsync(std::string sceneName, engine::Vec3 position, bool mergeScene);
  static RootPromise LoadSceneAsync(std::string sceneName, bool mergeScene) {
    return LoadSceneAsync(std::move(sceneName), engine::Vec3(0), mergeScene);
  }
};

}  // namespace Tovrin::Tools::Engine
