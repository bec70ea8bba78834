#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "host/simulated_device.h"
#include "host/store/sqlite_store.h"
#include "support/stalling_store.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

// The store commits, folds its journal in and writes its backups on its own thread while the frames go on setting and
// reading values, and what it holds at each moment is a whole frame.
TEST(StoreThread, CommitsFoldsAndBacksUpBesideTheFrames) {
  const fs::path folder = fs::temp_directory_path() / ("pellmoor-store-thread-" + std::to_string(getpid()));
  constexpr int Frames = 60 * 70;
  {
    engine::Host host;
    host.logSink = [](engine::LogLevel level, std::string_view text) {
      if (level >= engine::LogLevel::Warning) ADD_FAILURE() << text;
    };
    host.settings = std::make_shared<engine::Settings>(SETTINGS_FILE, "");
    host.device = std::make_shared<host::SimulatedDevice>();
    host.preferences = std::make_shared<host::SqliteStore>(folder);
    engine::Runtime runtime(std::move(host), {});
    for (int frame = 1; frame <= Frames; ++frame) {
      Preferences::SetInt("frame", frame);
      Preferences::SetString("text", std::string(3000, static_cast<char>('a' + frame % 26)));
      Preferences::Save();
      runtime.Step(1.0 / 60);
      EXPECT_EQ(Preferences::GetInt("frame"), frame);
      // Now and then the store is let catch up, as in play, where frames are far slower than here.
      if (frame % 10 == 0) Preferences::WaitForStore();
      if (frame % 600 != 0) continue;
      const auto stored = host::PreferenceTable::Read(folder / "preferences.db");
      const int storedFrame = std::get<int>(stored.at("frame"));
      EXPECT_GE(storedFrame, frame - 70);
      EXPECT_EQ(stored.at("text"), engine::PreferenceValue(std::string(3000, 'a' + storedFrame % 26)));
    }
    Preferences::WaitForStore();
    // Brought up to date once, after 50 seconds.
    const int backedUp = std::get<int>(host::PreferenceTable::Read(folder / "preferences.backup.db").at("frame"));
    EXPECT_GE(backedUp, 50 * 60 - 60);
    EXPECT_LT(backedUp, Frames);
  }
  EXPECT_EQ(std::get<int>(host::PreferenceTable::Read(folder / "preferences.db").at("frame")), Frames);
  fs::remove_all(folder);
}

// The game gives up on a disk that does not answer, and ends; the store's thread finishes on its own once the disk
// answers, logs into no game, and lets go of the store.
TEST(StoreThread, OutlivesTheGameWhileTheDiskKeepsItBusy) {
  const auto disk = std::make_shared<Disk>();
  std::weak_ptr<engine::PreferenceStore> store;
  {
    engine::Host host;
    host.logSink = [](engine::LogLevel, std::string_view) {};
    host.settings = std::make_shared<engine::Settings>(SETTINGS_FILE, "");
    host.device = std::make_shared<host::SimulatedDevice>();
    host.preferences = std::make_shared<StallingStore>(disk);
    store = host.preferences;
    engine::Runtime runtime(std::move(host), {});
    for (int frame = 1; frame <= 120; ++frame) {
      Preferences::SetInt("frame", frame);
      Preferences::Save();
      runtime.Step(1.0 / 60);
      if (frame == 30) runtime.SetFocus(false);
      if (frame == 31) runtime.SetFocus(true);
    }
  }
  disk->Answer();
  EXPECT_TRUE(disk->WaitForSyncs(1));
  for (int wait = 0; wait < 500 && !store.expired(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(store.expired());
}

}  // namespace
