/*
 * Drives one run from construction to teardown. The constructor publishes itself before it asks
 * for any state, because state can be made only while a runtime exists. Launching runs the start
 * hooks and loads the first scene, and Step then works through a frame in a fixed order. Work from
 * other threads queues in Post until Step collects it. Quitting empties the world while the states
 * are still there, and EndRun then releases them.
 */
#include "engine/core/runtime.h"

#include <atomic>

#include "engine/assets/type_registry.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/module.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::atomic<Runtime*> current = nullptr;

}  // namespace

Runtime::Runtime(Host host, const std::vector<Module>& modules) : _host(std::move(host)) {
  if (Exists()) throw std::logic_error("Only one runtime can exist at a time");
  current = this;
  try {
    // Made first, so that they are there until every other state has gone.
    Log::OnMessage();
    State<Time>();
    Types().Install(EngineModule);
    Preferences::StartLoad();
    State<World>();
    State<Scheduler>();

    for (const Module& module : modules) Types().Install(module);
    Types().AddFieldTypes();
    if (!_host.settings->Problem().empty()) Log::Error(_host.settings->Problem());
  } catch (...) {
    // A constructor that throws gets no destructor call, so what was made so far is released here.
    EndRun();
    throw;
  }
}

Runtime::~Runtime() {
  Quit();
  EndRun();
}

void Runtime::EndRun() {
  // Queued actions and stage handlers go first, while the states they may refer to still exist.
  // The current runtime is cleared last, because a state's destructor may still ask for another
  // state or the platform.
  _posted.clear();
  _stages = {};
  StateSlots::ReleaseAll();
  current = nullptr;
}

Runtime& Runtime::Current() {
  Runtime* runtime = current;
  if (!runtime) throw std::logic_error("No runtime exists");
  return *runtime;
}

bool Runtime::Exists() { return current != nullptr; }

const Host& Platform() { return Runtime::Current().Platform(); }

void Runtime::Launch() {
  Preferences::AwaitLoad();
  TryLaunch();
}

bool Runtime::TryLaunch() {
  if (_launched) return true;
  if (!Preferences::IsLoaded()) return false;
  // Set before the hooks run, so a hook that launches again gets true at once.
  _launched = true;
  for (const auto hook : Types().StartHooks()) Guarded(hook);
  Scenes::Load(0, LoadMode::Single);
  return true;
}

void Runtime::Step(double realSeconds) {
  World& world = State<World>();
  const int fixedSteps = State<Time>().Advance(realSeconds);
  Input::BeginFrame();
  RunPosted();
  On(FrameStage::Poll)();
  Scenes::CompleteNextLoad();

  world.StartPending();
  for (int step = 0; step < fixedSteps; ++step) world.Run(Phase::FixedStep);
  On(FrameStage::Input)();
  world.Run(Phase::Frame);
  State<Scheduler>().ResumeDue();
  On(FrameStage::Animation)();
  world.Run(Phase::LateFrame);

  world.RemoveDoomed();
  Preferences::CommitIfSaved();
}

void Runtime::Draw() {
  On(FrameStage::BeforeDraw)();
  On(FrameStage::Draw)();
}

void Runtime::SetFocus(bool hasFocus) {
  if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
  State<World>().TellFocus(hasFocus);
  if (!hasFocus) Preferences::WriteThrough(Preferences::Then::GoOn);
}

void Runtime::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  State<World>().TellPause(paused);
  if (paused) Preferences::WriteThrough(Preferences::Then::GoOn);
}

void Runtime::Quit() {
  _quitRequested = true;
  // The flag flips before the call, so the world is told once even though the destructor quits
  // again.
  if (!std::exchange(_hasQuit, true)) State<World>().TellQuit();
  State<World>().Clear();
  Preferences::WriteThrough(Preferences::Then::Quit);
}

void Runtime::Post(std::function<void()> action) {
  const std::scoped_lock lock(_postedMutex);
  _posted.push_back(std::move(action));
}

void Runtime::RunPosted() {
  std::vector<std::function<void()>> actions;
  {
    const std::scoped_lock lock(_postedMutex);
    actions.swap(_posted);
  }
  // Run after the lock is released: an action may post another, which then waits for the next
  // frame.
  for (const auto& action : actions) Guarded(action);
}

}  // namespace engine
