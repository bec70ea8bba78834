#include "engine/platform/preferences.h"

#include <fmt/core.h>

#include <mutex>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text_map.h"
#include "engine/core/time.h"
#include "engine/platform/host.h"
#include "engine/platform/preference_store.h"

namespace engine {
namespace {

constexpr double SecondsBetweenRetries = 1;
constexpr double SecondsBetweenBackups = 50;
/// An outage is over once saving has worked for this long: a disk that is nearly full takes some commits and refuses
/// others, and that is one outage, not many.
constexpr double SecondsOfHealth = 60;

/// The preferences in memory, and which of them the store has yet to hear of.
class Table {
public:
  void Load() {
    for (auto& [key, value] : _store.Load()) _entries[key].value = std::move(value);
  }

  bool Has(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    return Find(key) != nullptr;
  }

  template <class T, class Fallback>
  T Get(std::string_view key, Fallback fallback) const {
    const std::scoped_lock lock(_mutex);
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : T(fallback);
  }

  void Set(std::string_view key, std::optional<PreferenceValue> value) {
    const std::scoped_lock lock(_mutex);
    auto entry = _entries.find(key);
    if (entry == _entries.end()) entry = _entries.try_emplace(std::string(key)).first;
    if (entry->second.value == value) return;
    entry->second.value = std::move(value);
    if (!std::exchange(entry->second.changed, true)) _changed.push_back(&*entry);
  }

  void DeleteAll() {
    for (const auto& [key, entry] : _entries) Set(key, std::nullopt);
  }

  void MarkSaved() { _saved = !_changed.empty(); }

  /// While the store fails, everything is tried every second, and it counts as working only once all is on the disk.
  void CommitIfSaved() {
    if (_failing) {
      if (Time::Real() >= _retryAt) Attempt(&Table::CommitAndSync);
    } else if (_saved) {
      Attempt(&Table::Commit);
    }
    if (_inOutage && !_failing && Time::Real() >= _healthySince + SecondsOfHealth) {
      _inOutage = false;
      Log::Info("The game is being saved again");
    }
    if (Time::Real() >= _backupAt && !_failing && !_sealed) {
      _backupAt = Time::Real() + SecondsBetweenBackups;
      Guarded([this] { _store.RefreshBackup(); });
    }
  }

  void WriteThrough() { Attempt(&Table::CommitAndSync); }

  void Seal() { _sealed = true; }

private:
  struct Entry {
    std::optional<PreferenceValue> value;
    bool changed = false;
  };

  const PreferenceValue* Find(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry != _entries.end() && entry->second.value ? &*entry->second.value : nullptr;
  }

  void Commit() {
    if (_changed.empty()) return;
    _batch.resize(_changed.size());
    for (std::size_t index = 0; index < _batch.size(); ++index) {
      _batch[index].key = _changed[index]->first;
      _batch[index].value = _changed[index]->second.value;
    }
    _store.Commit(_batch);

    for (auto* entry : _changed) entry->second.changed = false;
    _changed.clear();
    _saved = false;
  }

  void CommitAndSync() {
    MarkSaved();
    Commit();
    _store.Sync();
  }

  void Attempt(void (Table::*write)()) {
    if (_sealed) return;
    try {
      (this->*write)();
      if (write == &Table::CommitAndSync && std::exchange(_failing, false)) _healthySince = Time::Real();
    } catch (const std::exception& error) {
      _failing = true;
      _retryAt = Time::Real() + SecondsBetweenRetries;
      if (!std::exchange(_inOutage, true)) {
        Log::Error(fmt::format("The game cannot be saved, and will keep trying: {}", error.what()));
      }
    }
  }

  PreferenceStore& _store = *Platform().preferences;
  // Held to change an entry, which only the main thread does, and by reads that may come from another.
  mutable std::mutex _mutex;
  // A deleted key keeps its entry, without a value, so that these pointers stay valid.
  TextMap<Entry> _entries;
  std::vector<TextMap<Entry>::value_type*> _changed;
  std::vector<PreferenceChange> _batch;
  double _retryAt = 0;
  double _healthySince = 0;
  double _backupAt = SecondsBetweenBackups;
  bool _saved = false;
  /// The last attempt failed, so that the next is a retry of everything.
  bool _failing = false;
  /// An error has been logged, and the line that says that saving works again has not.
  bool _inOutage = false;
  bool _sealed = false;
};

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return State<Table>().Get<int>(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return State<Table>().Get<float>(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return State<Table>().Get<std::string>(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) { State<Table>().Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { State<Table>().Set(key, value); }

void Preferences::SetString(std::string_view key, std::string value) { State<Table>().Set(key, std::move(value)); }

bool Preferences::HasKey(std::string_view key) { return State<Table>().Has(key); }

void Preferences::DeleteKey(std::string_view key) { State<Table>().Set(key, std::nullopt); }

void Preferences::DeleteAll() { State<Table>().DeleteAll(); }

void Preferences::Save() { State<Table>().MarkSaved(); }

void Preferences::Seal() {
  WriteThrough();
  State<Table>().Seal();
}

void Preferences::Load() { State<Table>().Load(); }

void Preferences::CommitIfSaved() { State<Table>().CommitIfSaved(); }

void Preferences::WriteThrough() { State<Table>().WriteThrough(); }

}  // namespace engine
