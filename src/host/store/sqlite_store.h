#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "host/store/folder_lock.h"
#include "host/store/preference_table.h"

namespace host {

/// The preferences in the data folder's "preferences.db", with a backup that each healthy start and each RefreshBackup
/// bring up to date.
///
/// A damaged file is moved aside, never overwritten, and the backup takes its place, or else an empty store; a file
/// that holds more than its table gives its rows instead, into a clean file. A damaged backup is moved aside too. A
/// disk that cannot be written does not hinder loading, and commits go through again as soon as it can. A file that is
/// removed while the game runs is written anew, whole, within a second, or at the next Sync. The journal is folded in
/// as it grows, so that all the files together stay small.
///
/// It is used by one thread at a time, which need not be the one that made it.
class SqliteStore final : public engine::PreferenceStore {
public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  /// Claims the folder, once a store that this process made before has let go of it: that of a game that has quit
  /// while the disk kept it busy, waited for as long as a quit waits for the disk. Throws, with a message for the
  /// player, when another copy of the game has the folder, or that store still does. `now` is the clock of the looks
  /// for a removed file.
  explicit SqliteStore(const std::filesystem::path& folder, Clock now = std::chrono::steady_clock::now);

  /// Throws when the file, or the backup that should replace it, is there but cannot be read: a new game must not
  /// take the place of a good save.
  std::vector<engine::PreferenceChange> Load() override;
  void Commit(const std::vector<engine::PreferenceChange>& changes) override;
  void Sync() override;
  void RefreshBackup() override;

private:
  /// Takes the values from the backup, or else starts empty.
  void Recover(const std::string& problem);
  /// Writes the values into a new file in place of the damaged one, unless the disk cannot be written yet.
  void ReplaceDamagedFile();
  /// Removes what a kill left of a draft, or, when the file itself is missing, gives it the draft's place if that is
  /// whole. Anything but a file there is moved aside.
  void TidyDraft();
  /// Finds out whether the backup is damaged, and so must be moved aside before another takes its place.
  void CheckBackup();
  /// Brings the backup up to the values just loaded, or leaves that to the next RefreshBackup.
  void BackUpWhatWasLoaded();
  void WriteBackup(const PreferenceValues& values);
  /// Writes the values into the draft, and then `place` gives it its name; leaves no draft when either fails.
  template <class Place>
  void FromDraft(const PreferenceValues& values, Place place);
  /// Folds the journal into the file. Want of room is told once an episode, and the next commit or sync tries again;
  /// any other failure is thrown as DatabaseError.
  void FoldJournal();
  void Folded();
  void FoldFailed(std::string_view why);
  void OpenTable();
  /// Notices that the file that the table writes to has been removed or replaced.
  void LookForTheFile();
  bool IsTimeToLookForTheFile();
  void Rebuild();
  /// Claims the folder again once it has been removed and made anew. Throws StoreClosed when another copy of the game
  /// has it, and from then on every write is refused so.
  void ClaimFolder();
  void RefuseIfDisplaced() const;
  std::filesystem::path PlaceForDamagedFile() const;
  template <class Write>
  void Writing(Write write);

  /// Taken again when the folder has been removed and is made anew.
  std::optional<FolderLock> _lock;
  /// Why nothing is written any more: another copy of the game took the folder when it was made anew.
  std::string _displaced;
  const std::filesystem::path _file;
  const std::filesystem::path _backup;
  /// Where a file is made before it takes its name, so that no name ever stands for half a file.
  const std::filesystem::path _draft;
  /// Everything that is committed, from which the file can be made anew.
  PreferenceValues _values;
  std::optional<PreferenceTable> _table;
  bool _isDamaged = false;
  bool _wasRemoved = false;
  const Clock _now;
  std::chrono::steady_clock::time_point _nextLookForTheFile;
  /// Why the backup read as damaged. While it says anything, the backup is moved aside before another takes its place.
  std::string _backupDamage;
  /// Commits that a Sync has yet to make outlast a power cut.
  bool _unsynced = false;
  /// The commits so far, and how many of them the backup holds.
  std::uint64_t _commits = 0;
  std::uint64_t _backedUp = 0;
  /// The pages in the journal after the last commit.
  int _journalPages = 0;
  /// Folding the journal failed, and has not worked since.
  bool _foldFailed = false;
};

}  // namespace host
