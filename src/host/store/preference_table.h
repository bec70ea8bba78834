#pragma once

#include <filesystem>
#include <map>

#include "engine/platform/preference_store.h"
#include "host/store/database.h"

namespace host {

using PreferenceValues = std::map<std::string, engine::PreferenceValue>;

/// The one table of a preference file, open for writing. Failures are thrown as DatabaseError; after one, the object
/// is fit only to be destroyed, which takes back what it had half written.
class PreferenceTable {
public:
  /// The whole content of a file, after checking all of it. The file is not touched.
  static PreferenceValues Read(const std::filesystem::path& file);
  /// Makes a new file with these values and waits until the disk has it.
  static void Create(const std::filesystem::path& file, const PreferenceValues& values);
  static PreferenceTable Open(const std::filesystem::path& file);

  /// One transaction, which from then on outlasts the process.
  void Write(const std::vector<engine::PreferenceChange>& changes);
  /// Makes what was written outlast a power cut too.
  void Sync();

private:
  explicit PreferenceTable(Database database);

  Database _database;
  Statement _begin, _put, _delete, _commit;
};

}  // namespace host
