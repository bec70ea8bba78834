#include "host/store/database.h"

#include <sqlite3.h>

#include <fmt/core.h>

#include <cerrno>

#include "engine/core/log.h"
#include "engine/core/percent_encoded.h"

namespace host {
namespace {

[[noreturn]] void Fail(sqlite3* database, int code) {
  if (!database) throw DatabaseError(code, sqlite3_errstr(code));
  // SQLite keeps the system's error number of the last failure of the disk, and of nothing else.
  const int systemError = (code & 0xff) == SQLITE_IOERR ? sqlite3_system_errno(database) : 0;
  throw DatabaseError(code, sqlite3_errmsg(database), systemError);
}

void Check(sqlite3* database, int code) {
  if (code != SQLITE_OK) Fail(database, code);
}

std::string FileUri(const std::filesystem::path& file) {
  return "file://" + engine::PercentEncoded(std::filesystem::absolute(file).string(), "/._-");
}

/// Opening a pipe or a device for reading can wait for ever.
void RefuseAnythingButAFile(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const auto status = std::filesystem::status(file.string() + suffix);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
      throw DatabaseError(SQLITE_NOTADB, fmt::format("{}{} is not a regular file", file.filename().string(), suffix));
    }
  }
}

/// What the documentation advises for a file that may have been made by anyone.
void DistrustSchema(sqlite3* database) {
  sqlite3_db_config(database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  for (const int option :
       {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW}) {
    sqlite3_db_config(database, option, 0, nullptr);
  }
}

}  // namespace

// SQLITE_ERROR is what our fixed statements get from a file whose table is not ours.
bool DatabaseError::IsDamage() const {
  const int primary = _code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

// SQLite reports ENOSPC as SQLITE_FULL, and EFBIG as the write or truncation that failed.
bool DatabaseError::IsWantOfRoom() const {
  const int primary = _code & 0xff;
  return primary == SQLITE_FULL || (primary == SQLITE_IOERR && (_systemError == ENOSPC || _systemError == EFBIG));
}

Statement::Statement(sqlite3_stmt* handle) : _handle(handle, sqlite3_finalize) {}

bool Statement::Step() {
  if (sqlite3_step(Handle()) == SQLITE_ROW) return true;
  Check(sqlite3_db_handle(Handle()), sqlite3_reset(Handle()));
  return false;
}

Database::Database(const std::string& name, int flags, const char* fileSystem) : _handle(nullptr, sqlite3_close_v2) {
  sqlite3* handle = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &handle,
                                   flags | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, fileSystem);
  _handle.reset(handle);
  Check(handle, code);
  DistrustSchema(handle);
}

Database Database::OpenToWrite(const std::filesystem::path& file, bool create) {
  RefuseAnythingButAFile(file);
  return {FileUri(file), SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0), nullptr};
}

Database Database::OpenToRead(const std::filesystem::path& file) {
  RefuseAnythingButAFile(file);
  // An immutable file is read without its write-ahead log, so that way serves only when there is no log. Otherwise,
  // exclusive mode keeps the log's index in memory instead of in a file of its own.
  const bool hasLog = std::filesystem::exists(file.string() + "-wal");
  Database database(FileUri(file) + (hasLog ? "" : "?immutable=1"), SQLITE_OPEN_READONLY, "unix-none");
  sqlite3_db_config(database._handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database.Execute("PRAGMA locking_mode = EXCLUSIVE");
  return database;
}

void Database::Execute(const char* sql) {
  Check(_handle.get(), sqlite3_exec(_handle.get(), sql, nullptr, nullptr, nullptr));
}

void Database::AllowViews(int mostWork) {
  constexpr int StepsBetweenCalls = 1000;
  _workLeft = std::make_unique<int>(mostWork / StepsBetweenCalls);
  sqlite3_db_config(_handle.get(), SQLITE_DBCONFIG_ENABLE_VIEW, 1, nullptr);
  sqlite3_progress_handler(
      _handle.get(), StepsBetweenCalls, [](void* left) { return --*static_cast<int*>(left) < 0 ? 1 : 0; },
      _workLeft.get());
}

void Database::FoldJournal() {
  const int code = sqlite3_wal_checkpoint_v2(_handle.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  // Busy means that another connection is folding it in just now.
  if (code == SQLITE_OK || (code & 0xff) == SQLITE_BUSY) return;
  Fail(_handle.get(), code);
}

void Database::OnCommit(std::function<void(int pages)> grown) {
  _onCommit = std::make_unique<std::function<void(int)>>(std::move(grown));
  sqlite3_wal_hook(
      _handle.get(),
      [](void* call, sqlite3*, const char*, int pages) {
        // Nothing may be thrown through SQLite, and the commit is done by now.
        engine::Guarded([&] { (*static_cast<std::function<void(int)>*>(call))(pages); });
        return SQLITE_OK;
      },
      _onCommit.get());
}

bool Database::HasMoved() {
  int moved = 0;
  Check(_handle.get(), sqlite3_file_control(_handle.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved));
  return moved != 0;
}

Statement Database::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(_handle.get(), sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

}  // namespace host
