#include "host/store/sqlite_store.h"

#include <fmt/core.h>

#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using engine::Log;

/// The journal is folded into the file after the commit that brings it to this many pages, so that all files together
/// stay well below a quarter of a megabyte.
constexpr int PagesToFold = 12;
/// Whether the file is still there is asked no more often than this: what is committed meanwhile is also in memory.
constexpr auto BetweenLooksForTheFile = std::chrono::seconds(1);

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

bool IsThere(const fs::path& file) { return fs::exists(fs::symlink_status(file)); }

void MoveIfPresent(const fs::path& from, const fs::path& to) {
  if (IsThere(from)) fs::rename(from, to);
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& folder, Clock now)
    : _lock(std::in_place, folder, engine::PatienceOnQuit),
      _file(folder / "preferences.db"),
      _backup(folder / "preferences.backup.db"),
      _draft(folder / "preferences.draft.db"),
      _now(std::move(now)) {}

std::vector<engine::PreferenceChange> SqliteStore::Load() {
  _table.reset();
  _values.clear();
  _isDamaged = false;
  _backupDamage.clear();
  _commits = _backedUp = 0;
  TidyDraft();
  try {
    if (IsThere(_file)) {
      _values = PreferenceTable::Read(_file);
      CheckBackup();
      BackUpWhatWasLoaded();
    } else if (IsThere(_backup)) {
      Recover("is missing");
    }
  } catch (const ForeignSchema& error) {
    _isDamaged = true;
    _values = error.rows;
    CheckBackup();
    Log::Error(fmt::format("The save {} is damaged ({}) and is moved aside to {}. Its rows are kept.", _file.string(),
                           error.what(), PlaceForDamagedFile().filename().string()));
    ReplaceDamagedFile();
    BackUpWhatWasLoaded();
  } catch (const DatabaseError& error) {
    if (!error.IsDamage()) {
      throw std::runtime_error(fmt::format("The save {} cannot be read: {}", _file.string(), error.what()));
    }
    _isDamaged = true;
    Recover(fmt::format("is damaged ({})", error.what()));
  }

  std::vector<engine::PreferenceChange> stored;
  for (const auto& [key, value] : _values) stored.push_back({key, value});
  return stored;
}

void SqliteStore::Commit(const std::vector<engine::PreferenceChange>& changes) {
  Writing([&] {
    RefuseIfDisplaced();
    if (IsTimeToLookForTheFile()) LookForTheFile();
    if (!_table) OpenTable();
    _table->Write(changes);
  });
  ++_commits;
  _unsynced = true;
  for (const auto& [key, value] : changes) {
    if (value) {
      _values[key] = *value;
    } else {
      _values.erase(key);
    }
  }
  if (_journalPages < PagesToFold) return;
  try {
    FoldJournal();
  } catch (const DatabaseError& error) {
    // The commit is in the journal, and is read from there: a fold that fails after it costs room only. The table
    // stays open for the next commit, unless the file turned out to be damaged.
    if (error.IsDamage()) {
      _isDamaged = true;
      _table.reset();
    }
    FoldFailed(fmt::format("{} cannot be written: {}", _file.string(), error.what()));
  }
}

void SqliteStore::FoldJournal() {
  if (const auto noRoom = _table->FoldJournal()) {
    FoldFailed(fmt::format("{} cannot be written: {}", _file.string(), *noRoom));
  } else {
    Folded();
  }
}

void SqliteStore::Folded() {
  _journalPages = 0;
  _foldFailed = false;
}

void SqliteStore::FoldFailed(std::string_view why) {
  // The commits are in the journal, and read from there as well as from the file: only the room it takes is at stake.
  if (std::exchange(_foldFailed, true)) return;
  Log::Warning(fmt::format("The journal of the save cannot be folded into it, and will be tried again: {}", why));
}

void SqliteStore::Sync() {
  Writing([this] {
    RefuseIfDisplaced();
    LookForTheFile();
    if (!_unsynced && !_wasRemoved) return;
    if (!_table) OpenTable();
    FoldJournal();
  });
  _unsynced = false;
}

void SqliteStore::RefreshBackup() {
  RefuseIfDisplaced();
  if (_backedUp == _commits) return;
  try {
    // The folder may have been removed since the file was last looked for.
    ClaimFolder();
    WriteBackup(_values);
  } catch (const engine::StoreClosed&) {
    throw;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{} cannot be written: {}", _backup.string(), error.what()));
  }
  _backedUp = _commits;
}

void SqliteStore::Recover(const std::string& problem) {
  std::string_view outcome = "There is no usable backup, so the game starts with an empty save.";
  _values.clear();
  if (IsThere(_backup)) {
    try {
      _values = PreferenceTable::Read(_backup);
      outcome = "The backup is used.";
    } catch (const ForeignSchema& foreign) {
      _backupDamage = foreign.what();
      _values = foreign.rows;
      outcome = "The rows of the backup are used.";
    } catch (const DatabaseError& error) {
      if (!error.IsDamage()) {
        throw std::runtime_error(fmt::format("The save {} {}, and its backup {} cannot be read: {}", _file.string(),
                                             problem, _backup.string(), error.what()));
      }
      _backupDamage = error.what();
    }
  }
  const std::string aside =
      _isDamaged ? fmt::format(" and is moved aside to {}", PlaceForDamagedFile().filename().string()) : "";
  Log::Error(fmt::format("The save {} {}{}. {}", _file.string(), problem, aside, outcome));
  ReplaceDamagedFile();
}

void SqliteStore::ReplaceDamagedFile() {
  try {
    Rebuild();
  } catch (const std::runtime_error& error) {
    Log::Warning(fmt::format("The save cannot be replaced until the disk can be written: {}", error.what()));
  }
}

void SqliteStore::BackUpWhatWasLoaded() {
  try {
    WriteBackup(_values);
  } catch (const std::runtime_error& error) {
    ++_commits;
    Log::Warning(fmt::format("The backup {} was not refreshed: {}", _backup.string(), error.what()));
  }
}

void SqliteStore::TidyDraft() {
  if (!IsThere(_draft)) return;
  if (!fs::is_regular_file(fs::symlink_status(_draft))) {
    const fs::path aside = PlaceForDamagedFile();
    fs::rename(_draft, aside);
    Log::Warning(fmt::format("{} was no file, and is kept as {}", _draft.string(), aside.filename().string()));
    return;
  }
  // A kill that came just before a whole draft took the place of a removed file leaves the newest save in it.
  if (!IsThere(_file)) {
    try {
      PreferenceTable::Read(_draft);
      fs::rename(_draft, _file);
      Log::Warning(
          fmt::format("The save {} is taken from its draft, which a kill kept from taking its place", _file.string()));
      return;
    } catch (const DatabaseError&) {
      // Half written.
    }
  }
  fs::remove(_draft);
}

void SqliteStore::CheckBackup() {
  if (!IsThere(_backup)) return;
  try {
    PreferenceTable::Read(_backup);
  } catch (const DatabaseError& error) {
    // A backup that cannot be read for another reason is not lost by writing a good one over it.
    if (error.IsDamage()) _backupDamage = error.what();
  }
}

void SqliteStore::WriteBackup(const PreferenceValues& values) {
  FromDraft(values, [this] {
    if (!_backupDamage.empty()) {
      const fs::path aside = PlaceForDamagedFile();
      fs::rename(_backup, aside);
      Log::Warning(fmt::format("The backup {} was damaged ({}), and is kept as {}", _backup.string(), _backupDamage,
                               aside.filename().string()));
      _backupDamage.clear();
    }
    fs::rename(_draft, _backup);
  });
}

template <class Place>
void SqliteStore::FromDraft(const PreferenceValues& values, Place place) {
  try {
    PreferenceTable::Create(_draft, values);
    place();
  } catch (const std::runtime_error&) {
    // A draft left behind would only take room, on a disk that may be full.
    std::error_code ignored;
    fs::remove(_draft, ignored);
    throw;
  }
}

void SqliteStore::LookForTheFile() {
  if (!_table) return;
  // A folder made anew must be claimed before anything is written there: another copy of the game may have it.
  const bool folderMadeAnew = !_lock || !_lock->Holds(_file.parent_path());
  if (!folderMadeAnew && !_table->HasMoved()) return;
  _table.reset();
  if (folderMadeAnew) ClaimFolder();
  Log::Warning(fmt::format("The save {} was removed while the game ran, and is written anew", _file.string()));
  _wasRemoved = true;
}

bool SqliteStore::IsTimeToLookForTheFile() {
  const auto now = _now();
  if (now < _nextLookForTheFile) return false;
  _nextLookForTheFile = now + BetweenLooksForTheFile;
  return true;
}

void SqliteStore::OpenTable() {
  if (_isDamaged || _wasRemoved || !fs::exists(_file)) Rebuild();
  _table = PreferenceTable::Open(_file);
  _table->OnWrite([this](int pages) { _journalPages = pages; });
}

void SqliteStore::Rebuild() {
  ClaimFolder();
  FromDraft(_values, [this] {
    // A file found in the place keeps its name until the new one takes it, so that a kill meanwhile leaves a save
    // there. A damaged one's journals go aside with it, first: left there, they would be played into the new file.
    if (IsThere(_file)) {
      const fs::path aside = PlaceForDamagedFile();
      std::error_code unlinkable;
      if (fs::is_regular_file(fs::symlink_status(_file))) fs::create_hard_link(_file, aside, unlinkable);
      if (!fs::is_regular_file(fs::symlink_status(_file)) || unlinkable) fs::rename(_file, aside);
      for (const std::string_view suffix : {"-wal", "-journal"}) {
        if (_isDamaged) MoveIfPresent(WithSuffix(_file, suffix), WithSuffix(aside, suffix));
      }
    }
    // Those of a file that was removed or replaced are this game's own, and of no use to anyone.
    for (const std::string_view suffix : {"-wal", "-journal", "-shm"}) fs::remove(WithSuffix(_file, suffix));
    fs::rename(_draft, _file);
  });
  _isDamaged = false;
  _wasRemoved = false;
}

void SqliteStore::ClaimFolder() {
  RefuseIfDisplaced();
  const fs::path folder = _file.parent_path();
  if (_lock && _lock->Holds(folder)) return;
  _lock.reset();
  try {
    _lock.emplace(folder);
  } catch (const std::system_error&) {
    throw;
  } catch (const std::runtime_error&) {
    // Made anew by another copy of the game, whose files must never be touched, not even once it has quit.
    _displaced = fmt::format("another copy of the game has taken the data folder {}, so this one saves there no more",
                             folder.string());
    throw engine::StoreClosed(_displaced);
  }
}

void SqliteStore::RefuseIfDisplaced() const {
  if (!_displaced.empty()) throw engine::StoreClosed(_displaced);
}

fs::path SqliteStore::PlaceForDamagedFile() const {
  for (int number = 1;; ++number) {
    fs::path place = _file.parent_path() / fmt::format("preferences.damaged-{}.db", number);
    if (!IsThere(place) && !IsThere(WithSuffix(place, "-wal"))) {
      return place;
    }
  }
}

/// After a failure the file is opened afresh, since what stopped it may have been mended by then.
template <class Write>
void SqliteStore::Writing(Write write) {
  try {
    write();
  } catch (const engine::StoreClosed&) {
    _table.reset();
    throw;
  } catch (const std::runtime_error& error) {
    _table.reset();
    const auto* fromDatabase = dynamic_cast<const DatabaseError*>(&error);
    if (fromDatabase && fromDatabase->IsDamage()) _isDamaged = true;
    throw std::runtime_error(fmt::format("{} cannot be written: {}", _file.string(), error.what()));
  }
}

}  // namespace host
