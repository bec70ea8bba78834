#include "playtest/state_keys.h"

#include <nlohmann/json.hpp>

#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "playtest/simulated_game.h"

using namespace engine;

namespace playtest {
namespace {

/// Without the digits that widening a float makes up.
double Rounded(double value) { return std::round(value * 1e5) / 1e5; }

}  // namespace

const std::vector<StateKey>& StateKeys() {
  using Game = const SimulatedGame&;
  static const std::vector<StateKey> keys{
      {"time", [](Game game) { return Rounded(game.SecondsPlayed()); }},
      {"timeScale", [](Game) { return Rounded(Time::Scale()); }},
      {"tappable", [](Game) { return EventSystem::TappableNames(); }},
      {"objects", [](Game) { return Scenes::ObjectCount(); }},
      {"routines", [](Game) { return State<Scheduler>().LiveCount(); }},
      {"errors", [](Game game) { return game.ErrorCount(); }},
  };
  return keys;
}

}  // namespace playtest
