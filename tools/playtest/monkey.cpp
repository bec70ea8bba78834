#include "playtest/monkey.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/platform/input.h"
#include "engine/ui/event_system.h"

using namespace engine;

namespace playtest {
namespace {

bool ConfirmsExit(const SceneObject* object) {
  return object && (object->Name() == "ExitConfirm" || ConfirmsExit(object->Parent()));
}

/// Mostly on something that answers, since few random pixels do.
Vec2 PickPoint(Size2 screen, RandomGenerator& random) {
  const std::vector<TapTarget> targets = EventSystem::TapTargets();
  if (!targets.empty() && random.Next(3) > 0) return targets[random.Next(static_cast<int>(targets.size()))].point;
  return {random.Next(screen.x), random.Next(screen.y)};
}

void Act(SimulatedGame& game, RandomGenerator& random) {
  Runtime& runtime = game.Running();
  switch (random.Next(25)) {
    case 0: return Input::PushBack();
    case 1: return runtime.SetFocus(!runtime.HasFocus());
    case 2: return runtime.SetPaused(random.Next(2) == 0);
    default:
      const Vec2 point = PickPoint(game.Device().screenSize, random);
      if (std::ranges::none_of(EventSystem::RaycastAll(point), ConfirmsExit)) game.Tap(point);
  }
}

/// Now and then as a machine that stutters: in one long frame.
void LookOn(SimulatedGame& game, double seconds, RandomGenerator& random) {
  const int frames = static_cast<int>(seconds / SimulatedGame::FrameSeconds);
  frames > 0 && random.Next(8) == 0 ? game.Step(frames) : game.Wait(seconds);
  // What merely decorates the picture must cope too, and otherwise runs only for a screenshot.
  game.Running().On(FrameStage::BeforeDraw)();
}

}  // namespace

void PlayAsMonkey(SimulatedGame& game, double seconds) {
  RandomGenerator random(game.Device().seed + static_cast<std::uint64_t>(game.Device().WallClockMs()));
  const double end = game.SecondsPlayed() + seconds;
  while (end - game.SecondsPlayed() > SimulatedGame::FrameSeconds / 2) {
    Act(game, random);
    // Bursts of taps find the races; pauses let what they started come to an end.
    const double pause = random.Next(10) == 0 ? random.Range(0.5f, 3.0f) : random.Range(0.0f, 0.25f);
    LookOn(game, std::min(pause, end - game.SecondsPlayed()), random);
  }
  game.Running().SetPaused(false);
  game.Running().SetFocus(true);
}

}  // namespace playtest
