#include "engine/platform/preferences.h"

#include <fmt/core.h>

#include <mutex>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/text_map.h"
#include "engine/core/time.h"
#include "engine/platform/host.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/store_thread.h"

namespace engine {
namespace {

/// A second's frames are one commit: a kill loses at most that, and the disk is written a few times less often.
constexpr double SecondsBetweenCommits = 1;
constexpr double SecondsBetweenRetries = 1;
constexpr double SecondsBetweenBackups = 50;
/// An outage is over once saving has worked for this long: a disk that is nearly full takes some commits and refuses
/// others, and that is one outage, not many.
constexpr double SecondsOfHealth = 60;
/// So that sixty frames of a sixtieth of a second make a second.
constexpr double Leeway = 1e-6;

/// The preferences in memory, and which of them the store has yet to hear of.
///
/// The store works on a thread of its own, so that the frame never waits for the disk: it is given a batch only once
/// it has answered for the one before, and the next batch then holds everything changed meanwhile. A batch that it
/// refuses is offered again, with whatever has changed since.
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
    MarkChanged(*entry);
  }

  void DeleteAll() {
    for (const auto& [key, entry] : _entries) Set(key, std::nullopt);
  }

  void MarkSaved() { _saved = _saved || !_changed.empty(); }

  /// While the store fails, everything is tried every second, and it counts as working only once all is on the disk.
  void CommitIfSaved() {
    if (_handedOver) TakeAnswer(_writer.TakeAnswer());
    const double now = Time::Real();
    if (_inOutage && !_failing && now >= _healthySince + SecondsOfHealth) {
      _inOutage = false;
      Log::Info("The game is being saved again");
    }
    if (_handedOver || _sealed || now + Leeway < (_failing ? _retryAt : _nextCommitAt)) return;
    _nextCommitAt = now + SecondsBetweenCommits;
    _beforeCommit();
    const bool backupDue = now >= _backupAt && !_failing;
    if (backupDue) _backupAt = now + SecondsBetweenBackups;
    if (_saved || backupDue || _failing) HandOver(_failing, backupDue || _failing);
  }

  Event<>& BeforeCommit() { return _beforeCommit; }

  /// Commits and syncs all that has changed, and waits for the disk.
  void WriteThrough() {
    WaitForStore();
    if (_sealed) return;
    HandOver(true, true);
    WaitForStore();
  }

  void WaitForStore() {
    if (!_handedOver) return;
    _writer.Wait();
    TakeAnswer(_writer.TakeAnswer());
  }

  void Seal() { _sealed = true; }

private:
  struct Entry {
    std::optional<PreferenceValue> value;
    bool changed = false;
  };
  using Place = TextMap<Entry>::value_type;

  const PreferenceValue* Find(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry != _entries.end() && entry->second.value ? &*entry->second.value : nullptr;
  }

  void MarkChanged(Place& place) {
    if (!std::exchange(place.second.changed, true)) _changed.push_back(&place);
  }

  void HandOver(bool sync, bool backup) {
    StoreWork work{.sync = sync, .backup = backup};
    work.changes.reserve(_changed.size());
    for (Place* place : _changed) {
      work.changes.push_back({place->first, place->second.value});
      place->second.changed = false;
    }
    _inFlight = std::exchange(_changed, {});
    _saved = false;
    _handedOver = true;
    _syncing = sync;
    _writer.Start(std::move(work));
  }

  /// Any failure, of a commit or of the backup, is part of one outage until all has worked for a while.
  void TakeAnswer(std::optional<StoreThread::Answer> answer) {
    if (!answer) return;
    _handedOver = false;
    for (const auto& [level, line] : answer->lines) Log::Write(level, line);
    const double now = Time::Real();
    if (answer->saved) {
      if (_syncing && std::exchange(_failing, false)) _healthySince = now;
    } else {
      for (Place* place : _inFlight) MarkChanged(*place);
      _saved = true;
      _failing = true;
      _retryAt = now + SecondsBetweenRetries;
    }
    _inFlight.clear();
    if (answer->problem.empty()) return;
    _healthySince = now;
    if (std::exchange(_inOutage, true)) return;
    Log::Error(answer->saved ? fmt::format("The backup of the game cannot be written, and will be tried again: {}",
                                           answer->problem)
                             : fmt::format("The game cannot be saved, and will keep trying: {}", answer->problem));
  }

  PreferenceStore& _store = *Platform().preferences;
  // Held to change an entry, which only the main thread does, and by reads that may come from another.
  mutable std::mutex _mutex;
  // A deleted key keeps its entry, without a value, so that these pointers stay valid.
  TextMap<Entry> _entries;
  std::vector<Place*> _changed;
  /// What the store was last given, until it answers.
  std::vector<Place*> _inFlight;
  Event<> _beforeCommit;
  double _nextCommitAt = 0;
  double _retryAt = 0;
  double _healthySince = 0;
  double _backupAt = SecondsBetweenBackups;
  bool _saved = false;
  bool _handedOver = false;
  bool _syncing = false;
  /// The last attempt failed, so that the next is a retry of everything.
  bool _failing = false;
  /// An error has been logged, and the line that says that saving works again has not.
  bool _inOutage = false;
  bool _sealed = false;
  // Last, so that it ends before what it uses.
  StoreThread _writer{_store};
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

Event<>& Preferences::BeforeCommit() { return State<Table>().BeforeCommit(); }

void Preferences::WaitForStore() { State<Table>().WaitForStore(); }

}  // namespace engine
