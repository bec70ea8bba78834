/*
 * Commits 2000 frames to one store in a plain loop, asks for a backup after every fiftieth, then
 * reads both database files from disk to see that each ends on the last frame.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "host/store/sqlite_store.h"

namespace {

namespace fs = std::filesystem;

// The housekeeper folds the journal in and writes backups while the main thread goes on committing.
TEST(StoreHousekeeping, FoldsAndBacksUpBesideTheCommits) {
  const fs::path folder = fs::temp_directory_path() / ("pellmoor-housekeeping-" + std::to_string(getpid()));
  constexpr int Frames = 2000;
  {
    host::SqliteStore store(folder);
    store.Load();
    for (int frame = 1; frame <= Frames; ++frame) {
      store.Commit({{"frame", frame}, {"text", std::string(3000, static_cast<char>('a' + frame % 26))}});
      // 2000 is a multiple of 50, so the last request follows the last commit and the backup too
      // must hold frame 2000.
      if (frame % 50 == 0) store.RefreshBackup();
    }
    store.Sync();
  }
  for (const char* file : {"preferences.db", "preferences.backup.db"}) {
    EXPECT_EQ(host::PreferenceTable::Read(folder / file).at("frame"), engine::PreferenceValue(Frames)) << file;
  }
  fs::remove_all(folder);
}

}  // namespace
