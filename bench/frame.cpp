// What a frame costs for objects that walk and for objects at rest, each after the floor that it is measured against.

#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/assets/type_registry.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "host/assembly.h"
#include "host/scratch_folder.h"
#include "host/simulated_device.h"

using namespace engine;

namespace {

constexpr int Walkers = 1000;
constexpr float FrameSeconds = 1.0f / 60;

/// Walks to and fro along its line.
Vec3 Stride(Vec3 position, Vec3& goal, float seconds) {
  // Turns round within half a unit of the goal: (1, 0, 10) becomes (1, 0, -10), and x stays 1. A
  // step at 2 units a second is about 0.03 units, too short to jump over that radius, and the goal
  // is never close enough for normalize to get a zero vector.
  if (distance(position, goal) < 0.5f) goal.z = -goal.z;
  return position + normalize(goal - position) * (2 * seconds);
}

// The least that a coroutine needs. It has no destructor, so whoever holds the handle must destroy
// it.
struct BareWalk {
  struct promise_type {
    BareWalk get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  std::coroutine_handle<> handle;
};

// Keeps a reference to the position, which must stay where it is for as long as the coroutine
// lives. The wait stands in the loop's increment, so one resume makes one stride, the first
// included, since the body starts suspended.
BareWalk WalkBare(Vec3& position) {
  for (Vec3 goal{1, 0, 10};; co_await std::suspend_always()) position = Stride(position, goal, FrameSeconds);
}

struct Walker final : Component {
  void OnStart() override { StartRoutine(Walk()); }

  Routine Walk() {
    for (Vec3 goal{1, 0, 10};; co_await NextFrame()) {
      Owner().SetPosition(Stride(Owner().Position(), goal, Time::Delta()));
    }
  }
};

void ReportEach(benchmark::State& state, int objects) {
  using Counter = benchmark::Counter;
  // The rate is objects times iterations over time, and the inversion makes it seconds per object
  // and frame: 1000 objects in a frame of 2 ms report 2 µs each.
  state.counters["each"] = Counter(objects, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

/// Measures the frames of a world of `count` copies of an object, once they have settled.
void StepWorld(benchmark::State& state, int count, const std::string& object) {
  const Document document(object, "object");
  const host::ScratchFolder folder;
  Host parts;
  parts.dataFolder = folder.Path();
  parts.device = std::make_shared<host::SimulatedDevice>();
  Runtime runtime(host::Assemble(std::move(parts)),
                  {{"bench", [](TypeRegistry& types) { types.Add<Walker>("Walker"); }}});

  for (int copy = 0; copy < count; ++copy) Template(document).Instantiate();
  // One second of game time, so that first-frame work and the 0.3 s curve of the objects at rest
  // are over before the clock starts.
  for (int frame = 0; frame < 60; ++frame) runtime.Step(FrameSeconds);
  for (auto _ : state) runtime.Step(FrameSeconds);
}

void WalkersFloor(benchmark::State& state) {
  // Sized at once: the coroutines refer to its elements, which growth would move.
  std::vector<Vec3> positions(Walkers, Vec3(0));
  std::vector<BareWalk> walks;
  for (Vec3& position : positions) walks.push_back(WalkBare(position));
  for (auto _ : state) {
    for (const BareWalk& walk : walks) walk.handle.resume();
  }
  for (const BareWalk& walk : walks) walk.handle.destroy();
  ReportEach(state, Walkers);
}
BENCHMARK(WalkersFloor);

// `cosmetic` is pasted into the JSON without quotes, so it must be the word true or false to be
// read as a boolean.
void WalkersWithAnimators(benchmark::State& state, const std::string& cosmetic) {
  StepWorld(state, Walkers,
            R"({"children": [{"name": "Body"}], "components": {"Walker": {}, "Animator": {"controller": {
    "cosmetic": )" +
                cosmetic + R"(, "parameters": {"Speed": 1.5}, "states": {"Walk": {"loop": true, "speed": "Speed",
    "ease": "inOut", "curves": {"Body:position.y": [[0, 0], [0.25, 0.1], [0.5, 0]]}}}}}}})");
  ReportEach(state, Walkers);
}
BENCHMARK_CAPTURE(WalkersWithAnimators, PosedEveryFrame, "false");
BENCHMARK_CAPTURE(WalkersWithAnimators, Cosmetic, "true");

/// With none it is the empty frame.
void ObjectsAtRest(benchmark::State& state) {
  StepWorld(state, static_cast<int>(state.range()), R"({"components": {"AudioSource": {}, "Animator": {"controller": {
    "states": {"Appear": {"curves": {"scale": [[0, 0], [0.3, 1]]}}}}}}})");
}
BENCHMARK(ObjectsAtRest)->Arg(0)->Arg(10'000);

}  // namespace
