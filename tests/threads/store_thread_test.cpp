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
  std::vector<std::string> errors;
  {
    engine::Host host;
    host.logSink = [&errors](engine::LogLevel level, std::string_view text) {
      if (level >= engine::LogLevel::Error) errors.emplace_back(text);
    };
    host.settings = std::make_shared<engine::Settings>(SETTINGS_FILE, "");
    host.device = std::make_shared<host::SimulatedDevice>();
    host.preferences = std::make_shared<StallingStore>(disk);
    store = host.preferences;
    engine::Runtime runtime(std::move(host), {});
    for (int frame = 1; frame <= 120; ++frame) {
      Preferences::SetInt("frame", frame);
      Preferences::Save();
      runtime.Step(1.0 / 60);
      if (frame == 30) {
        const auto start = std::chrono::steady_clock::now();
        runtime.SetFocus(false);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("The disk has not answered for 2 s, so the game goes on"), std::string::npos);
      }
      if (frame == 31) runtime.SetFocus(true);
    }
  }
  // The game ended while the sync still waited: nothing joined the thread.
  EXPECT_EQ(disk->Syncs(), 0);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[1].find("so the game quits without waiting for it"), std::string::npos);
  disk->Answer();
  EXPECT_TRUE(disk->WaitForSyncs(1));
  for (int wait = 0; wait < 500 && !store.expired(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(store.expired());
  EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
