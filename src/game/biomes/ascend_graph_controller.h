#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace Pellmoor::Ascend {

class AscendManager;

/// Dresses the world as the biome on screen: the hole, the background and the scenery.
class AscendGraphController final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AscendGraphController>& type);

  void AscendGraphControllerStart();
  void OnSetAscend();

private:
  engine::Ref<AscendManager> _ascendManager;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::MeshRenderer> _holeMeshRenderer;
  engine::Ref<engine::SceneObject> _surroundings;
};

}  // namespace Pellmoor::Ascend
