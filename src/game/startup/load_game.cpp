/*
 * Initialises the analytics, lets two frames pass, then requests the asynchronous load of scene 1
 * in Single mode.
 */
#include "game/startup/load_game.h"

#include "analytics/analytics_center.h"
#include "engine/scene/scenes.h"

namespace Pellmoor {

using namespace engine;

Routine LoadGame::Init() {
  constexpr int GameScene = 1;
  Tovrin::Services::ExternalServices::Analytics::AnalyticsCenter::Init();
  co_await NextFrame();
  co_await NextFrame();
  Scenes::LoadAsync(GameScene, LoadMode::Single);
}

}  // namespace Pellmoor
