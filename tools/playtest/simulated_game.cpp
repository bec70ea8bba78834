/*
 * Owns the game's runtime and drives it frame by frame on a simulated clock, building it only when
 * something needs it. The waits go through WaitUntil to Step, which moves the frame count, the
 * device's clock and the runtime on together. The device, the data folder, the frame count and the
 * errors outlive each runtime, so a script can close the game and go on with a new one.
 */
#include "playtest/simulated_game.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/modules.h"
#include "engine/assets/type_registry.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "game/biomes/ascend_map.h"
#include "host/assembly.h"
#include "host/gl/gl_renderer.h"
#include "playtest/arguments.h"

using namespace engine;

namespace playtest {

SimulatedGame::SimulatedGame(const std::string& dataFolder, std::vector<std::string> assetRoots)
    : _scratch(dataFolder.empty() ? std::make_unique<host::ScratchFolder>() : nullptr),
      _dataFolder(_scratch ? _scratch->Path() : dataFolder),
      _assetRoots(std::move(assetRoots)) {}

std::unique_ptr<Runtime> SimulatedGame::MakeRuntime() {
  Host parts;
  parts.dataFolder = _dataFolder;
  parts.assetRoots = _assetRoots;
  parts.device = _device;
  parts.renderer = std::make_shared<host::GlRenderer>();
  // Captures this, so no runtime may outlive this object; _runtime is the last member and is
  // therefore destroyed first.
  parts.logSink = [this](LogLevel level, std::string_view text) {
    if (level < LogLevel::Error) return;
    ++_errorCount;
    // A fault that comes back in every frame is told once.
    if (std::ranges::find(_unexpectedErrors, text) != _unexpectedErrors.end()) return;
    _unexpectedErrors.emplace_back(text);
    fmt::print(stderr, "error at {:.2f} s: {}\n", SecondsPlayed(), text);
  };
  return std::make_unique<Runtime>(host::Assemble(std::move(parts)), modules::All());
}

Runtime& SimulatedGame::Running() {
  // Asked before launching, since a game that has quit still holds its runtime. After Close the
  // next call starts it afresh.
  if (HasQuitByItself()) throw Failure("the game has quit");
  if (!_runtime) Launch();
  return *_runtime;
}

void SimulatedGame::Launch() {
  _runtime = MakeRuntime();
  if (_scenes.empty()) return _runtime->Launch();
  for (const auto hook : Types().StartHooks()) Guarded(hook);
  for (const std::string& scene : _scenes) {
    // Compares addresses, not names, so a scene listed twice is loaded as Single only for the
    // first entry.
    Scenes::Load(scene, &scene == &_scenes.front() ? LoadMode::Single : LoadMode::Additive);
  }
}

void SimulatedGame::Close() { _runtime.reset(); }

void SimulatedGame::EditSave(const std::function<void()>& edit) {
  Close();
  const std::unique_ptr<Runtime> runtime = MakeRuntime();
  edit();
}

void SimulatedGame::StartWith(std::vector<std::string> scenes) {
  Close();
  _scenes = std::move(scenes);
}

void SimulatedGame::Kill() {
  // _Exit runs no destructors and need not flush, so the output and the scratch folder are dealt
  // with by hand.
  std::fflush(stdout);
  _scratch.reset();
  std::_Exit(_unexpectedErrors.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

void SimulatedGame::Step(int length) {
  Runtime& runtime = Running();
  _frames += length;
  _device->AdvanceClock(length * FrameSeconds);
  runtime.Step(length * FrameSeconds);
  // The store works in real time beside a clock that runs far faster.
  Preferences::WaitForStore();
}

void SimulatedGame::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

void SimulatedGame::Watch(double seconds) {
  const auto pose = [this] {
    // WaitUntil launches a closed game before it first asks this, so _runtime is set here.
    _runtime->On(FrameStage::BeforeDraw)();
    return false;
  };
  WaitUntil(pose, seconds);
}

bool SimulatedGame::WaitUntil(const std::function<bool()>& done, double seconds) {
  if (!_runtime) Launch();
  for (double left = seconds; !done(); left -= FrameSeconds) {
    // Half a frame of tolerance absorbs what repeated subtraction leaves over and rounds to the
    // nearest frame: 1 second runs 60 frames, 0.02 seconds run one.
    if (left < FrameSeconds / 2) return false;
    Step();
  }
  return true;
}

void SimulatedGame::WaitForSave() {
  if (!WaitUntil([] { return static_cast<bool>(Pellmoor::AscendMap::Instance()); }, 1))
    throw Failure("there is no game");
}

void SimulatedGame::Tap(Vec2 point) {
  for (const auto kind : {PointerEvent::Kind::Press, PointerEvent::Kind::Release}) {
    // Starts a closed game before the event is pushed; Step would start it only afterwards.
    Running();
    Input::Push(PointerEvent{kind, point});
    Step();
  }
}

bool SimulatedGame::ExpectErrors(std::string_view text) {
  return std::erase_if(_unexpectedErrors, [text](const std::string& line) { return line.find(text) != line.npos; }) > 0;
}

}  // namespace playtest
