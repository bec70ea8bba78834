// The logic of the real game in its busiest hour, with the real interface and store. Nothing is drawn.

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/modules.h"
#include "engine/core/runtime.h"
#include "game/colony/ant_nest.h"
#include "game/stages/stage_spawner.h"
#include "host/assembly.h"
#include "host/scratch_folder.h"
#include "host/simulated_device.h"
#include "late_save.h"

using namespace engine;
using namespace Pellmoor;

namespace {

/// The last biome at its top levels, on its food of 2,000 pieces.
class LateGame {
public:
  LateGame() {
    SaveLateGame();
    _runtime.Launch();
    for (int frame = 0; frame < 20; ++frame) Step();
    nest = Scenes::Find<AntNest>();
  }

  void Step() { _runtime.Step(1 / 60.0); }

  Ref<AntNest> nest;

private:
  host::ScratchFolder _folder;
  Runtime _runtime{host::Assemble({.dataFolder = _folder.Path(), .device = std::make_shared<host::SimulatedDevice>()}),
                   modules::All()};
};

/// Twenty seconds from the moment when a hundred ants are out; after that the food would run short.
void FrameOfHundredAnts(benchmark::State& state) {
  LateGame game;
  for (int frame = 0; frame < 1200 && game.nest->BusyAntCount() < 100; ++frame) game.Step();
  state.counters["pieces"] = game.nest->PiecesToEat.Count();

  double antsOut = 0;
  for (auto _ : state) {
    game.Step();
    antsOut += game.nest->BusyAntCount();
  }
  state.counters["ants"] = {antsOut, benchmark::Counter::kAvgIterations};
}
BENCHMARK(FrameOfHundredAnts)->Iterations(1200)->Unit(benchmark::kMillisecond);

/// The longest of the frames in which a whole food is loaded and served, and an older one is thrown away.
void WorstFrameOfStageArrival(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  LateGame game;
  for (auto _ : state) {
    StageSpawner::Instance()->SpawnCurrentStage(false);
    Clock::duration worst{};
    for (int frame = 0; frame < 10; ++frame) {
      const Clock::time_point start = Clock::now();
      game.Step();
      worst = std::max(worst, Clock::now() - start);
    }
    state.SetIterationTime(std::chrono::duration<double>(worst).count());
  }
  state.counters["pieces"] = game.nest->PiecesToEat.Count();
}
BENCHMARK(WorstFrameOfStageArrival)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
