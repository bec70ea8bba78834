#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {
class Template;
}

namespace Pellmoor {

/// Marks the food in a stage's scene, and hands it to the stage spawner, if there is one, when the scene has loaded.
class FoodStage final : public engine::Component {
private:
  void OnCreate() override;
};

/// Stands for a stage: its name is that of the stage's scene.
class StageSceneName final : public engine::Asset {
public:
  /// Fails when there is no such scene.
  void OnLoaded(const engine::Data& data) override;
};

/// A list of foods, each a template with a FoodStage. The order of play is not this but each biome's own list.
struct StagesOrderScriptable final : engine::Asset {
  static void Describe(engine::TypeBuilder<StagesOrderScriptable>& type);

  std::vector<std::shared_ptr<engine::Template>> Stages;
};

}  // namespace Pellmoor
