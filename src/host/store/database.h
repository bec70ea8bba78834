#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace host {

/// A failed SQLite call, with SQLite's extended result code and, for a failure of the disk, the system's error number.
class DatabaseError : public std::runtime_error {
public:
  DatabaseError(int code, const std::string& message, int systemError = 0)
      : runtime_error(message), _code(code), _systemError(systemError) {}

  /// The fault lies in the file's content, not in the disk or the permissions: trying again will not help.
  bool IsDamage() const;
  /// A write was refused for want of room: the disk is full (ENOSPC), or the file may grow no further (EFBIG).
  bool IsWantOfRoom() const;

private:
  int _code;
  int _systemError;
};

/// A prepared statement. It must not outlive its Database.
class Statement {
public:
  /// Gives true when it stands at a row, and false, ready to run again, when it is done. Throws DatabaseError.
  bool Step();
  sqlite3_stmt* Handle() const { return _handle.get(); }

private:
  friend class Database;
  explicit Statement(sqlite3_stmt* handle);

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _handle;
};

/// A connection to an SQLite file. Every failure is a DatabaseError with its extended result code, and closing rolls an
/// open transaction back.
///
/// A file may come from anywhere, since players share their saves, so it is opened as an untrusted one: what its
/// schema holds besides tables is never run, and a file, or a journal beside it, that is not a regular file is damage,
/// never opened.
class Database {
public:
  /// Creates the file when it is missing, if `create`.
  static Database OpenToWrite(const std::filesystem::path& file, bool create = true);
  /// Writes nothing, not even a lock, so it works on a full or read-only disk and leaves a damaged file as it is.
  /// Nobody may write the file meanwhile.
  static Database OpenToRead(const std::filesystem::path& file);

  void Execute(const char* sql);
  /// Lets the file's views be read, as no other connection does, and ends any statement that takes more than about
  /// this many steps of SQLite's machine.
  void AllowViews(int mostWork);
  Statement Prepare(const char* sql);

  /// Folds as much of the journal (the write-ahead log) into the file as it can without waiting for anyone, which first
  /// makes the journal outlast a power cut.
  void FoldJournal();
  /// Calls `grown` after each commit with the number of pages in the write-ahead log, in place of SQLite's own
  /// checkpoints.
  void OnCommit(std::function<void(int pages)> grown);
  /// The file that it was opened on has been removed or replaced since.
  bool HasMoved();

private:
  Database(const std::string& name, int flags, const char* fileSystem);

  // Declared first, so that they outlive the connection that calls them.
  std::unique_ptr<std::function<void(int)>> _onCommit;
  std::unique_ptr<int> _workLeft;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

}  // namespace host
