#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/preference_store.h"
#include "host/store/database.h"

namespace host {

using PreferenceValues = std::map<std::string, engine::PreferenceValue>;

/// A file whose one table could be read, but that holds more than it (a trigger, a view, another table or an index), or
/// whose table is not made as the game makes it. That is damage too, but the rows are kept.
class ForeignSchema : public DatabaseError {
public:
  ForeignSchema(const std::string& message, PreferenceValues rows);
  PreferenceValues rows;
};

/// The one table of a preference file, open for writing. Failures are thrown as DatabaseError; after a failed Write,
/// the object is fit only to be destroyed, which takes back what it had half written. A failed FoldJournal leaves it
/// whole.
class PreferenceTable {
public:
  /// The whole content of a file, after checking all of it. The file is not touched. Throws ForeignSchema for a file
  /// that holds more than the table, a view in its place or a table made otherwise, whose rows could be read.
  static PreferenceValues Read(const std::filesystem::path& file);
  /// Makes a new file with these values and waits until the disk has it. A kill meanwhile leaves a file that Read
  /// refuses.
  static void Create(const std::filesystem::path& file, const PreferenceValues& values);
  static PreferenceTable Open(const std::filesystem::path& file);

  /// One transaction, which from then on outlasts the process.
  void Write(const std::vector<engine::PreferenceChange>& changes);
  /// Folds what the journal holds into the file, as far as it can without waiting, which makes all that was written
  /// outlast a power cut. Where the file has no room to take it, the journal alone outlasts a power cut: it gives why
  /// the fold failed, and the table stays whole. Any other failure is thrown.
  std::optional<std::string> FoldJournal();
  /// Calls `grown` after each write with the pages that the journal holds; then nothing else folds it in.
  void OnWrite(std::function<void(int pages)> grown) { _database.OnCommit(std::move(grown)); }
  bool HasMoved() { return _database.HasMoved(); }

private:
  explicit PreferenceTable(Database database);
  /// Writes the changes inside the transaction that is open.
  void Put(const std::vector<engine::PreferenceChange>& changes);

  Database _database;
  Statement _begin, _put, _delete, _commit;
};

}  // namespace host
