// Whole frames at 540 by 960, from stepping the scene to the last pixel. Each is to be read against DrawEmptyFrame.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cmath>

#include "app/modules.h"
#include "engine/assets/reader.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_builder.h"
#include "game/colony/ant_nest.h"
#include "game/offers/boosts.h"
#include "host/assembly.h"
#include "host/gl/gl_renderer.h"
#include "host/scratch_folder.h"
#include "host/simulated_device.h"
#include "late_save.h"

using namespace engine;

namespace {

/// A run whose frames are drawn off screen.
class DrawnRun {
public:
  explicit DrawnRun(const std::vector<Module>& modules = {}) : _runtime(MakeHost(), modules) {}

  void Play(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) _runtime.Step(1 / 60.0);
  }

  /// `move` is called before each frame.
  void Measure(benchmark::State& state, const std::function<void()>& move) {
    // The first frames compile shaders and fill the atlas.
    for (int frame = 0; frame < 3; ++frame) DrawFrame(move);
    for (auto _ : state) DrawFrame(move);
    state.counters["draws"] = static_cast<double>(_renderer->DrawCalls());
  }

private:
  Host MakeHost() const {
    return host::Assemble(
        {.dataFolder = _folder.Path(), .device = std::make_shared<host::SimulatedDevice>(), .renderer = _renderer});
  }

  void DrawFrame(const std::function<void()>& move) {
    move();
    _runtime.Step(1 / 60.0);
    _runtime.On(FrameStage::BeforeDraw)();
    _renderer->Show(Graphics::Compose());
  }

  host::ScratchFolder _folder;
  std::shared_ptr<host::GlRenderer> _renderer = std::make_shared<host::GlRenderer>();
  Runtime _runtime;
};

SceneObject& Build(std::string_view json, SceneObject* parent = nullptr) {
  const Document document(json, "bench");
  SceneBuilder builder(Scenes::Active());
  SceneObject& object = builder.Build(document.Root(), parent);
  builder.ReadFields();
  builder.Create();
  return object;
}

std::vector<SceneObject*> Copies(int count, std::string_view model) {
  const auto mesh = Document(model, "bench").Root().As<std::shared_ptr<Mesh>>();
  std::vector<SceneObject*> copies;
  for (int i = 0; i < count; ++i) {
    copies.push_back(&SceneObject::Create("Copy"));
    copies.back()->Add<MeshRenderer>().SetMesh(mesh);
  }
  return copies;
}

void AddCamera() { Build(R"({"position": [0, 34, -34], "rotation": [45, 0, 0], "components": {"Camera": {}}})"); }

/// 2,000 cubes, `spacing` times their edge apart.
void AddCubes(float spacing) {
  constexpr float Edge = 0.45f;
  for (int i = 0; SceneObject * cube : Copies(2000, R"({"parts": [{"shape": "box", "color": "#e55a4d"}]})")) {
    cube->SetLocalScale(Vec3(Edge));
    cube->SetPosition(Vec3(i % 20 - 10, i / 400 + 0.5f, i / 20 % 20 + 4) * Edge * spacing);
    ++i;
  }
}

/// 200 bodies of 300 triangles, and what makes them walk in circles.
std::function<void()> AddBodies() {
  return [bodies = Copies(200, R"({"parts": [{"shape": "sphere", "detail": 10, "size": 0.45, "color": "#5a3520",
    "position": [0, 0.3, -0.4], "repeat": {"count": 3, "position": [0, 0, 0.4]}}]})")] {
    for (float rank = 0; SceneObject * body : bodies) {
      const float angle = static_cast<float>(Time::Now()) + ++rank;
      const Vec3 place = Vec3(std::sin(angle), 0, std::cos(angle)) * (1 + 0.03f * rank) - Vec3(0, 0, 6);
      body->LookAt(place);
      body->SetPosition(place);
    }
  };
}

/// Fifteen captioned buttons with icons, along the top and the bottom: a third of the screen.
void AddInterface() {
  SceneObject& canvas = Build(R"({"components": {"Canvas": {}}})");
  for (int i = 0; i < 15; ++i) {
    const int row = i / 5;
    Build(fmt::format(R"({{"components": {{
      "RectTransform": {{"position": [{}, {}], "size": 212}},
      "Image": {{"sprite": "icons/skins/button", "slice": 58, "color": "#38b4ff"}}}},
      "children": [
        {{"components": {{"RectTransform": {{"position": [0, 30], "size": 120}}, "Image": {{"sprite": "icons/coin"}}}}}},
        {{"components": {{"Text": {{"text": "速度 {}.5k", "outline": 4, "align": "bottom"}}}}}}]}})",
                      (i % 5 - 2) * 215, row == 0 ? 840 : row * 215 - 1060, i),
          &canvas);
  }
}

void DrawEmptyFrame(benchmark::State& state) {
  DrawnRun run;
  AddCamera();
  run.Measure(state, [] {});
}

void DrawBodiesAndCubes(benchmark::State& state, float spacing) {
  DrawnRun run;
  AddCamera();
  AddCubes(spacing);
  run.Measure(state, AddBodies());
}

void DrawBodiesCubesGroundAndInterface(benchmark::State& state) {
  DrawnRun run;
  AddCamera();
  Copies(1, R"({"shadow": "none", "parts": [{"shape": "disc", "radius": 60, "color": "#77cc66"}]})");
  AddCubes(1.1f);
  AddInterface();
  run.Measure(state, AddBodies());
}

void DrawBusiestGame(benchmark::State& state) {
  using namespace Pellmoor;
  DrawnRun run(modules::All());
  SaveLateGame();
  Runtime::Current().Launch();
  run.Play(4);
  Scenes::Find<MoneyMultiplier>()->MultiplyGain(2);
  Scenes::Find<SpeedMultiplier>()->MultiplySpeed(2);
  run.Play(6);
  Scenes::Find<AntNest>()->SpawnSquadAnt();
  run.Play(2);
  run.Measure(state, [] {});
  state.counters["meshes"] = static_cast<double>(MeshRenderer::Live().size());
  if (Log::ErrorCount() > 0) state.SkipWithError("The game logged errors");
}

/// The renderer has threads of its own: the time is the clock's, and the CPU time that of all threads together.
void AsFrames(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK(DrawEmptyFrame)->Apply(AsFrames);
BENCHMARK_CAPTURE(DrawBodiesAndCubes, Stacked, 1.0f)->Apply(AsFrames);
BENCHMARK_CAPTURE(DrawBodiesAndCubes, Apart, 1.1f)->Apply(AsFrames);
BENCHMARK(DrawBodiesCubesGroundAndInterface)->Apply(AsFrames);
// Two seconds of it: in time the food would be gone.
BENCHMARK(DrawBusiestGame)->Apply(AsFrames)->Iterations(120);

}  // namespace
