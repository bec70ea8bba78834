/*
 * Drives an engine runtime on simulated time. Start builds it from parts that outlive a restart,
 * and Step advances clock and runtime together, then waits for the store and, unless told
 * otherwise, the disk. Wait and WaitUntil go through Step, while logged lines gather by level
 * until a test takes them.
 */
#include "support/test_run.h"

#include <cmath>
#include <filesystem>

#include "engine/core/state.h"
#include "engine/platform/disk_thread.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "host/assembly.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double FramesPerSecond = 60;

// Searches depth first: an object comes before its children, and all its descendants before its
// next sibling. Null when nothing matches.
SceneObject* FindAmong(const std::vector<SceneObject*>& objects, std::string_view name) {
  for (SceneObject* object : objects) {
    if (SceneObject* found = object->Name() == name ? object : FindAmong(object->Children(), name)) return found;
  }
  return nullptr;
}

}  // namespace

void TemporaryFolder::Write(const std::string& file, std::string_view bytes) const {
  const fs::path path = fs::path(Path()) / file;
  fs::create_directories(path.parent_path());
  WriteWholeFile(path, bytes);
}

std::vector<PreferenceChange> MemoryStore::Load() {
  std::vector<PreferenceChange> stored;
  for (const auto& [key, value] : values) stored.push_back({key, value});
  return stored;
}

void MemoryStore::Commit(const std::vector<PreferenceChange>& changes) {
  // Refuses before anything changes, so a failed commit leaves both the values and the count as
  // they were.
  if (full) throw std::runtime_error("the disk is full");
  ++commits;
  for (const auto& [key, value] : changes) {
    // A change without a value removes the key.
    if (value) {
      values[key] = *value;
    } else {
      values.erase(key);
    }
  }
}

void MemoryStore::RefreshBackup() {
  if (backupFull) throw std::runtime_error("the backup's disk is full");
}

TestRun::TestRun(std::vector<Module> modules, Options options)
    : _modules(std::move(modules)), _options(std::move(options)) {
  if (!_options.settings.empty()) dataFolder.Write("settings.json", _options.settings);
  Start();
}

TestRun::~TestRun() {
  // Ends the runtime first, so that errors logged while it shuts down are checked too.
  _runtime.reset();
  EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged that the test did not take";
}

void TestRun::Start() {
  Host parts;
  parts.dataFolder = dataFolder.Path();
  parts.assetRoots = {_assets.Path()};
  parts.device = device;
  parts.preferences = store;
  parts.logSink = [this](LogLevel level, std::string_view text) {
    (level == LogLevel::Info ? _infos : level == LogLevel::Warning ? _warnings : _errors).emplace_back(text);
  };
  Host assembled = host::Assemble(std::move(parts));
  // Comes after assembly, so that the test's parts replace the assembled ones.
  if (_options.adjustHost) _options.adjustHost(assembled);
  _runtime = std::make_unique<engine::Runtime>(std::move(assembled), _modules);
}

void TestRun::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    device->AdvanceClock(1 / FramesPerSecond);
    _runtime->Step(1 / FramesPerSecond);
    engine::Preferences::WaitForStore();
    if (waitsForDisk && !DiskThread::WaitUntilDone(std::chrono::steady_clock::now() + std::chrono::minutes(1))) {
      ADD_FAILURE() << "The disk has not answered for a minute";
    }
  }
}

// Rounds to the nearest frame: 0.99 s is 59.4 frames, so 59 run.
void TestRun::Wait(double seconds) { Step(static_cast<int>(std::lround(seconds * FramesPerSecond))); }

bool TestRun::WaitUntil(const std::function<bool()>& done, double seconds) {
  // A part of a frame counts as a whole one: 0.01 s is 0.6 frames, so one runs. The check after
  // the loop sees the last frame's effect.
  for (double frame = 0; frame < seconds * FramesPerSecond; ++frame) {
    if (done()) return true;
    Step();
  }
  return done();
}

void TestRun::Restart(const std::function<void()>& whileClosed) {
  // The old runtime must be gone before `whileClosed` and the new start touch the same store and
  // folders.
  _runtime.reset();
  if (whileClosed) whileClosed();
  Start();
}

Scene& TestRun::LoadScene(std::string_view objects) {
  // A new name each time, "test1" and then "test2", keeps earlier scene files from being
  // overwritten.
  const std::string name = "test" + std::to_string(++_sceneCount);
  WriteAsset("scenes/" + name + ".json", R"({"objects": )" + std::string(objects) + "}");
  return Scenes::Load(name, LoadMode::Additive);
}

SceneObject& TestRun::Object(std::string_view name) const {
  for (const Scene* scene : State<World>().AllScenes()) {
    if (SceneObject* found = FindAmong(scene->Roots(), name)) return *found;
  }
  throw std::runtime_error("No object is called " + std::string(name));
}
