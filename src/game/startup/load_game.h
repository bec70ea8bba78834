#pragma once

#include "engine/scene/component.h"

namespace Pellmoor {

/// The boot scene's one job: start the analytics, let the splash be drawn, and give way to the game scene.
class LoadGame final : public engine::Component {
public:
  engine::Routine Init();

private:
  void OnStart() override { StartRoutine(Init()); }
};

}  // namespace Pellmoor
