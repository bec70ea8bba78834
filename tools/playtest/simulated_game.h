#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "host/scratch_folder.h"
#include "host/simulated_device.h"

namespace playtest {

/// The real game, with its real assets and store, on a simulated device at 60 frames a second.
/// It is closed until something needs it to run, so that a script can first prepare its save and its settings.
class SimulatedGame {
public:
  static constexpr double FrameSeconds = 1.0 / 60;

  /// Without a data folder it makes an empty one, and removes that at the end. `assetRoots` hide the game's own.
  SimulatedGame(const std::string& dataFolder, std::vector<std::string> assetRoots);

  host::SimulatedDevice& Device() { return *_device; }
  const std::string& DataFolder() const { return _dataFolder; }

  /// Starts the game if it is closed. Throws when it does not start, or has quit by itself.
  engine::Runtime& Running();
  bool HasQuitByItself() const { return _runtime && _runtime->QuitRequested(); }

  /// A normal quit, if it is running.
  void Close();
  /// Closes the game, and runs `edit` in a runtime over the same store in which no scene is open.
  void EditSave(const std::function<void()>& edit);
  /// Closes the game. From now on it starts with these scenes in place of the boot scene.
  void StartWith(std::vector<std::string> scenes);
  /// Ends the process at once, with status 1 when there are unexpected errors.
  [[noreturn]] void Kill();

  /// One frame, which takes as long as `length` ordinary ones.
  void Step(int length = 1);
  void Wait(double seconds);
  /// Waits, and poses every frame as for drawing, which keeps up what moves only for the eye.
  void Watch(double seconds);
  /// Runs frames until `done` holds. False when it still does not after `seconds`.
  bool WaitUntil(const std::function<bool()>& done, double seconds);
  /// Runs frames until the game scene has loaded the save. Throws when that does not happen.
  void WaitForSave();
  /// Presses and releases at a pixel, counted from the bottom left. It takes two frames.
  void Tap(engine::Vec2 point);

  /// The real time of all frames so far, across restarts.
  double SecondsPlayed() const { return static_cast<double>(_frames) / 60; }

  /// The error lines logged so far, across restarts.
  int ErrorCount() const { return _errorCount; }
  const std::vector<std::string>& UnexpectedErrors() const { return _unexpectedErrors; }
  /// Takes those that contain `text` as expected. False when there are none.
  bool ExpectErrors(std::string_view text);

private:
  std::unique_ptr<engine::Runtime> MakeRuntime();
  void Launch();

  std::unique_ptr<host::ScratchFolder> _scratch;
  std::string _dataFolder;
  std::vector<std::string> _assetRoots;
  std::vector<std::string> _scenes;
  std::shared_ptr<host::SimulatedDevice> _device = std::make_shared<host::SimulatedDevice>();
  std::int64_t _frames = 0;
  int _errorCount = 0;
  std::vector<std::string> _unexpectedErrors;
  std::unique_ptr<engine::Runtime> _runtime;
};

}  // namespace playtest
