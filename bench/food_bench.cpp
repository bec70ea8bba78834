// What the largest food costs the frame in which its scene is loaded.

#include <benchmark/benchmark.h>

#include "app/modules.h"
#include "engine/core/runtime.h"
#include "engine/scene/scenes.h"
#include "host/assembly.h"
#include "host/scratch_folder.h"
#include "host/simulated_device.h"

namespace {

void LoadFoodOf2000Pieces(benchmark::State& state) {
  const std::string scene = "stages/space/earth_bonbon";
  const host::ScratchFolder dataFolder;
  engine::Host parts;
  parts.dataFolder = dataFolder.Path();
  parts.device = std::make_shared<host::SimulatedDevice>();
  engine::Runtime runtime(host::Assemble(std::move(parts)), modules::All());
  for (auto _ : state) {
    engine::Scenes::Load(scene, engine::LoadMode::Additive);
    // Timed together with the load, so that work the load leaves to the next frame is counted too.
    // Zero seconds pass in it.
    runtime.Step(0);
    state.PauseTiming();
    // Off the clock, and needed in each pass: otherwise the copies would pile up and later passes
    // would step a fuller world.
    engine::Scenes::Unload(scene);
    runtime.Step(0);
    state.ResumeTiming();
  }
}
BENCHMARK(LoadFoodOf2000Pieces)->Unit(benchmark::kMillisecond);

}  // namespace
