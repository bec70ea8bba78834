#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/scenes.h"
#include "host/scratch_folder.h"
#include "host/simulated_device.h"

/// A scratch folder that a test fills.
struct TemporaryFolder : host::ScratchFolder {
  /// Writes a file below it, making the folders on the way.
  void Write(const std::string& file, std::string_view bytes) const;
};

/// Preferences that outlive a restart but not the test.
struct MemoryStore final : engine::PreferenceStore {
  std::vector<engine::PreferenceChange> Load() override;
  void Commit(const std::vector<engine::PreferenceChange>& changes) override;
  void Sync() override {}
  void RefreshBackup() override;

  std::map<std::string, engine::PreferenceValue> values;
  int commits = 0;
  /// Commits, or backups, fail while it is set.
  bool full = false;
  bool backupFull = false;
};

/// A runtime on a simulated device, at 60 frames a second, with the game's real assets and a data folder of its own.
/// No scene is opened until the test asks. An error line that the test did not take fails it.
class TestRun {
public:
  struct Options {
    /// The text of the player's settings.json.
    std::string settings = {};
    /// Called with the assembled host before each start, to swap a part of it.
    std::function<void(engine::Host&)> adjustHost = {};
  };

  explicit TestRun(std::vector<engine::Module> modules = {}) : TestRun(std::move(modules), Options{}) {}
  TestRun(std::vector<engine::Module> modules, Options options);
  ~TestRun();

  engine::Runtime& Runtime() { return *_runtime; }

  void Step(int frames = 1);
  /// Runs the frames of so many seconds of real time.
  void Wait(double seconds);
  /// Runs frames until `done` holds. False when it still does not after `seconds`.
  bool WaitUntil(const std::function<bool()>& done, double seconds = 10);

  /// Quits normally and starts a new runtime over the same store and folders; `whileClosed` runs in between.
  void Restart(const std::function<void()>& whileClosed = {});

  /// Adds an asset file, such as "templates/door.json", that hides the game's own of that name.
  void WriteAsset(const std::string& file, std::string_view bytes) const { _assets.Write(file, bytes); }
  /// Loads a scene, additively, from a JSON list of its objects.
  engine::Scene& LoadScene(std::string_view objects);
  /// The first object of that name, active or not. Throws when there is none.
  engine::SceneObject& Object(std::string_view name) const;

  /// The lines logged since the last take of that kind. Errors include exceptions.
  std::vector<std::string> TakeInfos() { return std::exchange(_infos, {}); }
  std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  const TemporaryFolder dataFolder;
  const std::shared_ptr<host::SimulatedDevice> device = std::make_shared<host::SimulatedDevice>();
  const std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
  /// Whether each frame waits for the DiskThread to finish what it was given, since the simulated clock runs far
  /// faster than the disk does; a test whose disk does not answer clears it.
  bool waitsForDisk = true;

private:
  void Start();

  std::vector<engine::Module> _modules;
  Options _options;
  TemporaryFolder _assets;
  std::vector<std::string> _infos, _warnings, _errors;
  int _sceneCount = 0;
  std::unique_ptr<engine::Runtime> _runtime;
};
