// What a counter and a gauge that change in every frame cost among 200 other labelled images, without the renderer.

#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/graphics/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/assembly.h"
#include "host/scratch_folder.h"
#include "host/simulated_device.h"

using namespace engine;

namespace {

/// Runs `measured` with the last label and image, and a rising number.
void WithInterface(benchmark::State& state, void (*measured)(Runtime&, Text&, Image&, int)) {
  const host::ScratchFolder folder;
  Runtime runtime(host::Assemble({.dataFolder = folder.Path(), .device = std::make_shared<host::SimulatedDevice>()}),
                  {});
  SceneObject& canvas = SceneObject::Create("Canvas").Add<Canvas>().Owner();
  // Makes 201 tiles: 200 that stay as they are, and the last, which is the one that changes.
  for (int index = 0; index <= 200; ++index) {
    SceneObject& tile = SceneObject::Create("Tile", &canvas);
    tile.Add<RectTransform>().SetSize(Vec2(90));
    // Eleven columns from -5 to 5 and nineteen rows from -9 to 9. The pitch of 95 leaves a gap of
    // 5 between tiles of 90. Tile 200 is in column 2 of row 18, so it lies at (-285, 855).
    tile.SetLocalPosition(Vec3(index % 11 - 5, index / 11 - 9, 0) * 95.0f);
    tile.Add<Image>();
    tile.Add<Text>().SetText("等级 12");
    tile.Require<Text>().SetStyle({.size = 24, .outline = 2});
    if (index % 10 == 0) tile.Add<Button>();
  }
  // The last child is the tile created last; its label and gauge sit on the same object.
  Text& label = canvas.Children().back()->Require<Text>();
  Image& gauge = label.Require<Image>();
  int count = 0;
  for (auto _ : state) measured(runtime, label, gauge, ++count);
}

// The number rises with each call, so both values differ from the frame before: 1234 gives
// "234.5K" and a fill of 0.34.
void Count(Text& label, Image& gauge, int count) {
  label.SetText(std::to_string(count % 1000) + ".5K");
  gauge.SetFillAmount(static_cast<float>(count % 100) / 100);
}

void InterfaceChangedAndNotDrawn(benchmark::State& state) {
  WithInterface(state, [](Runtime& runtime, Text& label, Image& gauge, int count) {
    Count(label, gauge, count);
    runtime.Step(1 / 60.0);
  });
}
BENCHMARK(InterfaceChangedAndNotDrawn);

// Nothing changes and no frame is stepped between calls, so this is the floor for the composing
// benchmark below.
void InterfaceComposedAtRest(benchmark::State& state) {
  WithInterface(state, [](Runtime&, Text&, Image&, int) { Graphics::Compose(); });
}
BENCHMARK(InterfaceComposedAtRest);

// Leaves out Step, so the time is that of the two changes and of composing them.
void InterfaceChangedAndComposed(benchmark::State& state) {
  WithInterface(state, [](Runtime&, Text& label, Image& gauge, int count) {
    Count(label, gauge, count);
    Graphics::Compose();
  });
}
BENCHMARK(InterfaceChangedAndComposed);

void InterfaceAskedWhatIsTappable(benchmark::State& state) {
  WithInterface(state, [](Runtime&, Text&, Image&, int) { benchmark::DoNotOptimize(EventSystem::TapTargets()); });
}
BENCHMARK(InterfaceAskedWhatIsTappable);

}  // namespace
