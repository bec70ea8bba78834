// Plays the saved game in the real window for twenty seconds, and prints what that costs: the time from launch to a
// playable frame, the frame rate, the load while shown and while minimised, and the most memory held.
//
//   LAUNCHED_AT=$(date +%s.%N) window_meter        (it needs a display, and xdotool)

#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

#include "app/modules.h"
#include "engine/assets/type_registry.h"
#include "engine/core/runtime.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "game/stages/food_stage.h"
#include "host/desktop/desktop.h"

using namespace engine;

namespace {

constexpr double SecondsToSettle = 4;
constexpr double SecondsShown = 6;
constexpr double SecondsMinimised = 10;

/// In Unix seconds. It comes from outside, so that the loading of the program counts.
double LaunchedAt() {
  const char* time = std::getenv("LAUNCHED_AT");
  if (!time) throw std::runtime_error("LAUNCHED_AT is not set");
  return std::stod(time);
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// Of all threads together.
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Report(std::string_view what, double figure, std::string_view unit) {
  fmt::print("  {:<28}{:>8.2f} {}\n", what, figure, unit);
}

bool IsPlayable() { return Scenes::Find<Pellmoor::FoodStage>() && !EventSystem::TapTargets().empty(); }

class Meter final : public Component {
  void OnStart() override {
    Graphics::OnCompose().Add(this, [this](Frame&) { ++_framesDrawn; });
    StartRoutine(Measure());
  }

  Routine Measure() {
    co_await Until(IsPlayable);
    // By then that frame has been drawn.
    co_await NextFrame();
    Report("launch to a playable frame", WallSeconds() - LaunchedAt(), "s");

    co_await RealSeconds(SecondsToSettle);
    co_await Watch("load, shown", SecondsShown);
    if (std::system("xdotool search --name '^Pellmoor$' windowunmap") == 0) {
      co_await Until([] { return !Platform().renderer->IsShowing(); });
      co_await Watch("load, minimised", SecondsMinimised);
    } else {
      Log::Error("xdotool could not minimise the window");
    }
    Report("most memory", PeakMegabytes(), "MB");
    Runtime::Current().RequestQuit();
  }

  Routine Watch(const char* what, double seconds) {
    const double start = WallSeconds(), spent = ProcessorSeconds();
    _framesDrawn = 0;
    co_await RealSeconds(seconds);
    const double elapsed = WallSeconds() - start;
    if (_framesDrawn > 0) Report("frames a second", _framesDrawn / elapsed, "");
    Report(what, 100 * (ProcessorSeconds() - spent) / elapsed, "% of a core");
  }

  int _framesDrawn = 0;
};

void AddMeter() {
  SceneObject& meter = SceneObject::Create("Meter");
  meter.KeepOnSceneLoad();
  meter.Add<Meter>();
}

}  // namespace

int main() try {
  LaunchedAt();
  std::vector<Module> all = modules::All();
  all.push_back({"meter", [](TypeRegistry& types) { types.AddStartHook(AddMeter); }});
  host::PlayOnDesktop(all);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
