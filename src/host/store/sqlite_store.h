#pragma once

#include <optional>

#include "host/store/folder_lock.h"
#include "host/store/preference_table.h"

namespace host {

/// The preferences in the data folder's "preferences.db", with a backup that each healthy start and each Sync refresh.
///
/// A damaged file is moved aside, never overwritten, and the backup takes its place, or else an empty store. A disk
/// that cannot be written does not hinder loading, and commits go through again as soon as it can.
class SqliteStore final : public engine::PreferenceStore {
public:
  /// Claims the folder. Throws, with a message for the player, when another copy of the game has it.
  explicit SqliteStore(const std::filesystem::path& folder);

  /// Throws when the file is there but cannot be read: a new game must not take the place of a good save.
  std::vector<engine::PreferenceChange> Load() override;
  void Commit(const std::vector<engine::PreferenceChange>& changes) override;
  void Sync() override;

private:
  void Recover(const std::string& problem);
  void RefreshBackup();
  void Rebuild();
  std::filesystem::path PlaceForDamagedFile() const;
  template <class Write>
  void Writing(Write write);

  FolderLock _lock;
  const std::filesystem::path _file;
  const std::filesystem::path _backup;
  /// Where a file is made before it takes its name, so that no name ever stands for half a file.
  const std::filesystem::path _draft;
  /// Everything that is committed, from which the file can be made anew.
  PreferenceValues _values;
  std::optional<PreferenceTable> _table;
  bool _isDamaged = false;
  bool _backupIsBehind = false;
};

}  // namespace host
