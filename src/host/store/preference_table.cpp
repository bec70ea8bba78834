#include "host/store/preference_table.h"

#include <sqlite3.h>

#include <limits>

namespace host {
namespace {

using engine::PreferenceValue;

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }

void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }

void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PreferenceValue ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite stores NaN as NULL.
    default: return TextAt(row, column);
  }
}

constexpr std::string_view TableSql = "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)";
constexpr std::string_view KeyIndex = "sqlite_autoindex_preferences_1";

/// What the schema holds besides the table and the index of its keys, as "the trigger wipe"; empty when nothing.
std::string ForeignPart(Database& database) {
  Statement schema = database.Prepare("SELECT type, name, sql FROM sqlite_schema");
  std::string foreign;
  while (schema.Step()) {
    const std::string type = TextAt(schema.Handle(), 0), name = TextAt(schema.Handle(), 1);
    const std::string sql = TextAt(schema.Handle(), 2);
    const bool isOurs = (type == "table" && name == "preferences" && sql == TableSql) ||
                        (type == "index" && name == KeyIndex && sqlite3_column_type(schema.Handle(), 2) == SQLITE_NULL);
    if (!isOurs && foreign.empty()) foreign = "the " + type + " " + name;
  }
  return foreign;
}

void CheckIntegrity(Database& database) {
  Statement check = database.Prepare("PRAGMA integrity_check(1)");
  if (!check.Step() || TextAt(check.Handle(), 0) != "ok") {
    throw DatabaseError(SQLITE_CORRUPT, "it fails the integrity check");
  }
}

}  // namespace

ForeignSchema::ForeignSchema(const std::string& message, PreferenceValues rows)
    : DatabaseError(SQLITE_CORRUPT, message), rows(std::move(rows)) {}

PreferenceValues PreferenceTable::Read(const std::filesystem::path& file) {
  Database database = Database::OpenToRead(file);
  CheckIntegrity(database);
  const std::string foreign = ForeignPart(database);
  PreferenceValues values;
  Statement rows = database.Prepare("SELECT key, value FROM preferences");
  while (rows.Step()) values.emplace(TextAt(rows.Handle(), 0), ValueAt(rows.Handle(), 1));
  if (!foreign.empty()) throw ForeignSchema("it holds " + foreign + " besides its table", std::move(values));
  return values;
}

void PreferenceTable::Create(const std::filesystem::path& file, const PreferenceValues& values) {
  std::filesystem::remove(file);
  Database database = Database::OpenToWrite(file);
  database.Execute(
      // A draft needs no journal on disk, since it takes its name only when whole; untrusted files may not go without.
      "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF;"
      "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
      "PRAGMA synchronous = FULL");
  std::vector<engine::PreferenceChange> all;
  for (const auto& [key, value] : values) all.push_back({key, value});
  PreferenceTable(std::move(database)).Write(all);
}

PreferenceTable PreferenceTable::Open(const std::filesystem::path& file) {
  Database database = Database::OpenToWrite(file);
  // Once folded in, the journal starts again from the top and is cut back to this size.
  database.Execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA journal_size_limit = 65536");
  return PreferenceTable(std::move(database));
}

PreferenceTable::PreferenceTable(Database database)
    : _database(std::move(database)),
      _begin(_database.Prepare("BEGIN IMMEDIATE")),
      _put(_database.Prepare("INSERT INTO preferences VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2")),
      _delete(_database.Prepare("DELETE FROM preferences WHERE key = ?1")),
      _commit(_database.Prepare("COMMIT")) {}

void PreferenceTable::Write(const std::vector<engine::PreferenceChange>& changes) {
  _begin.Step();
  for (const auto& [key, value] : changes) {
    Statement& statement = value ? _put : _delete;
    Bind(statement.Handle(), 1, key);
    if (value) std::visit([&](const auto& held) { Bind(statement.Handle(), 2, held); }, *value);
    statement.Step();
  }
  _commit.Step();
}

void PreferenceTable::Sync() { _database.Execute("PRAGMA wal_checkpoint"); }

}  // namespace host
