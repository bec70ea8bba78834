#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/assets/module.h"
#include "engine/core/event.h"
#include "engine/platform/host.h"

namespace engine {

/// The places in a frame where the engine's systems do their work.
enum class FrameStage {
  Poll,        ///< First in a frame: downloads and players deliver their results.
  Input,       ///< Before OnFrame: taps reach their targets.
  Animation,   ///< After the routines, before OnLateFrame.
  BeforeDraw,  ///< Only in frames that are drawn: whatever merely decorates the picture catches up.
  Draw,
};

/// One run of the program, from launch to quit: it owns the scenes, the clocks and every State<T>. Destroying it and
/// making another over the same host is a restart. One exists at a time, and its creator's thread is the main thread.
/// It starts reading the preferences when it is made, on the store's thread, and launches the game once they are in.
///
/// A frame is: the clocks, posted work, Poll, scene loads, OnStart, OnFixedStep, Input, OnFrame, routines, Animation,
/// OnLateFrame, destruction, and one commit of the preferences.
class Runtime {
public:
  /// Registers the engine's types and then those of each module. Nothing runs yet.
  Runtime(Host host, const std::vector<Module>& modules);
  /// Quits, if that has not happened yet.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Throws when there is none.
  static Runtime& Current();
  static bool Exists();

  /// Runs the start hooks and opens the scene of build index 0, once the preferences are loaded, however long the disk
  /// takes. Throws a ContentError when the scene does not load, and what Preferences::IsLoaded throws when the save
  /// cannot be read.
  void Launch();
  /// Launches as Launch does if the preferences are loaded, and otherwise returns false at once, so that a window can
  /// go on drawing and answering meanwhile. True once launched. Throws as Launch does.
  bool TryLaunch();

  /// Runs one frame, `realSeconds` after the one before.
  void Step(double realSeconds);

  /// Draws the present state. The game is the same whether or not frames are drawn.
  void Draw();

  /// The application's events, told between frames. Only a change is passed on to the components.
  /// Losing focus and pausing write the preferences through to the disk.
  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);
  bool HasFocus() const { return _hasFocus; }

  /// Calls OnQuit, destroys every object and writes the preferences through. Called between frames, by the loop's
  /// owner; the game asks for it with RequestQuit.
  void Quit();
  void RequestQuit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

  /// The pace that the game asks the host's loop to keep.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
  int VerticalSyncCount() const { return _verticalSyncCount; }
  void SetVerticalSyncCount(int count) { _verticalSyncCount = count; }

  /// Runs `action` on the main thread before the next frame's callbacks. Safe from any thread.
  void Post(std::function<void()> action);
  bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

  Event<>& On(FrameStage stage) { return _stages[static_cast<std::size_t>(stage)]; }

  const Host& Platform() const { return _host; }

private:
  void RunPosted();
  void EndRun();

  Host _host;
  std::thread::id _mainThread = std::this_thread::get_id();
  std::array<Event<>, static_cast<std::size_t>(FrameStage::Draw) + 1> _stages;
  std::mutex _postedMutex;
  std::vector<std::function<void()>> _posted;
  int _targetFrameRate = 60;
  int _verticalSyncCount = 0;
  bool _hasFocus = true;
  bool _paused = false;
  bool _quitRequested = false;
  bool _hasQuit = false;
  bool _launched = false;
};

}  // namespace engine
