#include "host/store/sqlite_store.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using engine::Log;

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

void MoveIfPresent(const fs::path& from, const fs::path& to) {
  if (fs::exists(from)) fs::rename(from, to);
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& folder)
    : _lock(folder),
      _file(folder / "preferences.db"),
      _backup(folder / "preferences.backup.db"),
      _draft(folder / "preferences.draft.db") {}

std::vector<engine::PreferenceChange> SqliteStore::Load() {
  _table.reset();
  _values.clear();
  _isDamaged = false;
  try {
    if (fs::exists(_file)) {
      _values = PreferenceTable::Read(_file);
      RefreshBackup();
    } else if (fs::exists(_backup)) {
      Recover("is missing");
    }
  } catch (const DatabaseError& error) {
    if (!error.IsDamage()) {
      throw std::runtime_error(fmt::format("The save {} cannot be read: {}", _file.string(), error.what()));
    }
    _isDamaged = true;
    Recover(fmt::format("is damaged ({}) and is moved aside to {}", error.what(),
                        PlaceForDamagedFile().filename().string()));
  }

  std::vector<engine::PreferenceChange> stored;
  for (const auto& [key, value] : _values) stored.push_back({key, value});
  return stored;
}

void SqliteStore::Commit(const std::vector<engine::PreferenceChange>& changes) {
  Writing([&] {
    if (!_table) {
      if (_isDamaged || !fs::exists(_file)) Rebuild();
      _table = PreferenceTable::Open(_file);
    }
    _table->Write(changes);
  });
  _backupIsBehind = true;
  for (const auto& [key, value] : changes) {
    if (value) {
      _values[key] = *value;
    } else {
      _values.erase(key);
    }
  }
}

void SqliteStore::Sync() {
  if (!_table) return;
  Writing([this] { _table->Sync(); });
  if (_backupIsBehind) RefreshBackup();
}

void SqliteStore::Recover(const std::string& problem) {
  std::string_view outcome = "The backup is used.";
  try {
    _values = PreferenceTable::Read(_backup);
  } catch (const DatabaseError&) {
    outcome = "There is no usable backup, so the game starts with an empty save.";
  }
  Log::Error(fmt::format("The save {} {}. {}", _file.string(), problem, outcome));
  try {
    Rebuild();
  } catch (const std::runtime_error& error) {
    Log::Warning(fmt::format("The save cannot be replaced until the disk can be written: {}", error.what()));
  }
}

void SqliteStore::RefreshBackup() {
  try {
    PreferenceTable::Create(_draft, _values);
    fs::rename(_draft, _backup);
    _backupIsBehind = false;
  } catch (const std::runtime_error& error) {
    Log::Warning(fmt::format("The backup {} was not refreshed: {}", _backup.string(), error.what()));
  }
}

void SqliteStore::Rebuild() {
  PreferenceTable::Create(_draft, _values);
  // The old file's journals go with it: left here, they would be played into the new one.
  const fs::path aside = PlaceForDamagedFile();
  for (const std::string_view suffix : {"", "-wal", "-journal"}) {
    MoveIfPresent(WithSuffix(_file, suffix), WithSuffix(aside, suffix));
  }
  fs::remove(WithSuffix(_file, "-shm"));
  fs::rename(_draft, _file);
  _isDamaged = false;
}

fs::path SqliteStore::PlaceForDamagedFile() const {
  for (int number = 1;; ++number) {
    fs::path place = _file.parent_path() / fmt::format("preferences.damaged-{}.db", number);
    if (!fs::exists(place) && !fs::exists(WithSuffix(place, "-wal"))) return place;
  }
}

/// After a failure the file is opened afresh, since what stopped it may have been mended by then.
template <class Write>
void SqliteStore::Writing(Write write) {
  try {
    write();
  } catch (const std::runtime_error& error) {
    _table.reset();
    const auto* fromDatabase = dynamic_cast<const DatabaseError*>(&error);
    if (fromDatabase && fromDatabase->IsDamage()) _isDamaged = true;
    throw std::runtime_error(fmt::format("{} cannot be written: {}", _file.string(), error.what()));
  }
}

}  // namespace host
