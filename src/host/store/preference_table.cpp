#include "host/store/preference_table.h"

#include <sqlite3.h>

#include <fmt/core.h>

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
/// Far more than reading a save's rows takes, and a fraction of a second.
constexpr int MostWorkOfAView = 20'000'000;
constexpr std::string_view KeyIndex = "sqlite_autoindex_preferences_1";

/// What is wrong with a table called preferences that the game did not make so.
std::string WhatIsWrongWith(Database& database, const std::string& sql) {
  const bool keyed =
      database.Prepare("SELECT 1 FROM pragma_table_info('preferences') WHERE name = 'key' AND pk = 1").Step();
  return keyed ? "its table preferences is not as the game makes it: " + sql
               : "its table preferences lacks its primary key";
}

/// What is wrong with the schema, as "it holds the trigger wipe besides its table"; empty when nothing is. Where the
/// table's place holds a view, `view` is its name.
std::string ForeignPart(Database& database, const std::string& view) {
  if (!view.empty()) return "it holds the view " + view + " in the place of its table";
  Statement schema = database.Prepare("SELECT type, name, sql FROM sqlite_schema");
  while (schema.Step()) {
    const std::string type = TextAt(schema.Handle(), 0), name = TextAt(schema.Handle(), 1);
    const std::string sql = TextAt(schema.Handle(), 2);
    if (type == "index" && name == KeyIndex && sqlite3_column_type(schema.Handle(), 2) == SQLITE_NULL) continue;
    if (type == "table" && name == "preferences") {
      if (sql == TableSql) continue;
      return WhatIsWrongWith(database, sql);
    }
    return "it holds the " + type + " " + name + " besides its table";
  }
  return {};
}

/// The name of the view in the table's place, if there is one.
std::string ViewInTheTablesPlace(Database& database) {
  Statement view =
      database.Prepare("SELECT name FROM sqlite_schema WHERE type = 'view' AND name = 'preferences' COLLATE NOCASE");
  return view.Step() ? TextAt(view.Handle(), 0) : std::string();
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
  const std::string view = ViewInTheTablesPlace(database);
  const bool isView = !view.empty();
  const std::string foreign = ForeignPart(database, view);
  // A view in the table's place may still give the rows, within bounds, since it may be anything.
  if (isView) database.AllowViews(MostWorkOfAView);
  PreferenceValues values;
  try {
    Statement rows = database.Prepare("SELECT key, value FROM preferences");
    while (rows.Step()) values.emplace(TextAt(rows.Handle(), 0), ValueAt(rows.Handle(), 1));
  } catch (const DatabaseError& error) {
    if (!isView) throw;
    throw DatabaseError(SQLITE_CORRUPT, fmt::format("its view preferences gives no rows: {}", error.what()));
  }
  if (!foreign.empty()) throw ForeignSchema(foreign, std::move(values));
  return values;
}

void PreferenceTable::Create(const std::filesystem::path& file, const PreferenceValues& values) {
  std::filesystem::remove(file);
  Database database = Database::OpenToWrite(file);
  // A draft needs no journal on disk, since it takes its name only when whole; untrusted files may not go without. The
  // table and its rows are one transaction, so that a draft that has the table is whole.
  database.Execute("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = FULL; BEGIN IMMEDIATE;");
  database.Execute(TableSql.data());
  std::vector<engine::PreferenceChange> all;
  for (const auto& [key, value] : values) all.push_back({key, value});
  PreferenceTable table(std::move(database));
  table.Put(all);
  table._commit.Step();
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
  Put(changes);
  _commit.Step();
}

void PreferenceTable::Put(const std::vector<engine::PreferenceChange>& changes) {
  for (const auto& [key, value] : changes) {
    Statement& statement = value ? _put : _delete;
    Bind(statement.Handle(), 1, key);
    if (value) std::visit([&](const auto& held) { Bind(statement.Handle(), 2, held); }, *value);
    statement.Step();
  }
}

std::optional<std::string> PreferenceTable::FoldJournal() {
  try {
    _database.FoldJournal();
    return std::nullopt;
  } catch (const DatabaseError& error) {
    // A fold first makes the journal outlast a power cut, and then writes it into the file, which may have no room.
    if (!error.IsWantOfRoom()) throw;
    return error.what();
  }
}

}  // namespace host
