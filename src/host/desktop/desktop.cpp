#include "host/desktop/desktop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "host/assembly.h"
#include "host/desktop/desktop_device.h"
#include "host/desktop/desktop_speaker.h"
#include "host/desktop/window.h"
#include "host/desktop/window_events.h"
#include "host/gl/gl_renderer.h"

using namespace engine;

namespace host {
namespace {

/// Waking up costs more than a frame that is not drawn, so a minimised game runs its frames several at a time.
constexpr int FramesAtOnceWhenUnseen = 6;

/// The game starts in steps that are a frame apart. Nobody should wait for those at the pace of play.
constexpr int FramesOfStartUp = 10;
constexpr int RateOfStartUp = 500;

/// Keeps frames to a rate by sleeping. A late frame is not made up for.
class FramePacer {
public:
  /// Sleeps until so many more frames are due, and gives the seconds that each of them stands for.
  double Wait(int frames, int framesPerSecond) {
    const auto period = Clock::duration(std::chrono::seconds(frames)) / (framesPerSecond > 0 ? framesPerSecond : 60);
    const Clock::time_point previous = _due;
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);
    // By the schedule rather than by the waking, whose jitter would show in every movement.
    return std::chrono::duration<double>(_due - previous).count() / frames;
  }

private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _due = Clock::now();
};

Host AssembleAround(const Window& window) {
  Host parts;
  parts.dataFolder = DesktopDevice::DataFolder();
  parts.device = std::make_shared<DesktopDevice>(window);
  Host host = Assemble(std::move(parts));
  const GlRenderer::Options options{.smoothEdges = host.settings->Get<bool>("graphics.smoothEdges")};
  host.renderer = std::make_shared<GlRenderer>(window.Handle(), options);
  host.speaker = OpenSpeaker();
  return host;
}

void ShowIcon(Window& window) {
  constexpr std::string_view File = "icons/app.png";
  const std::string bytes = Resources::ReadFile(File).value_or("");
  const auto icon = Picture::Decode(bytes);
  if (!icon) return Log::Error(std::string(File) + ": the picture does not load");
  window.SetIcon(*icon);
}

}  // namespace

void PlayOnDesktop(const std::vector<Module>& modules) {
  Window window;
  Runtime runtime(AssembleAround(window), modules);
  ShowIcon(window);
  // The save is read on the store's thread, so that the window draws and answers even while the disk does not.
  if (!runtime.TryLaunch()) {
    Scenes::Load(runtime.Platform().settings->Get<std::string>("application.launchScreen"), LoadMode::Single);
  }

  const Renderer& renderer = *runtime.Platform().renderer;
  WindowEvents events(window, runtime);
  for (FramePacer pacer; !runtime.QuitRequested();) {
    const int frames = renderer.IsShowing() ? 1 : FramesAtOnceWhenUnseen;
    const int rate = Time::Frame() < FramesOfStartUp ? RateOfStartUp : runtime.TargetFrameRate();
    const double seconds = pacer.Wait(frames, rate);
    events.Deliver();
    runtime.TryLaunch();
    for (int frame = 0; frame < frames; ++frame) runtime.Step(seconds);
    if (!renderer.IsShowing()) continue;
    window.SetVerticalSyncCount(runtime.VerticalSyncCount());
    runtime.Draw();
  }
}

}  // namespace host
