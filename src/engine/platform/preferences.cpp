#include "engine/platform/preferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <mutex>
#include <system_error>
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

using Clock = std::chrono::steady_clock;

/// A second's frames are one commit: a kill loses at most that, and the disk is written a few times less often.
constexpr double SecondsBetweenCommits = 1;
constexpr double SecondsBetweenRetries = 1;
constexpr double SecondsBetweenBackups = 50;
/// An outage is over once saving has worked for this long: a disk that is nearly full takes some commits and refuses
/// others, and that is one outage, not many.
constexpr double SecondsOfHealth = 60;
/// So that sixty frames of a sixtieth of a second make a second.
constexpr double Leeway = 1e-6;
/// How long losing focus, pausing and quitting wait for a disk that does not answer: a phone ends an app that stops
/// answering within a few seconds, and a player takes a game that stands still for a broken one.
constexpr auto PatienceOnLeaving = std::chrono::seconds(2);
constexpr auto PatienceOnQuit = std::chrono::seconds(5);

/// "the last second", or the last so many seconds.
std::string LastSeconds(double seconds) {
  const int whole = std::max(1, static_cast<int>(std::ceil(seconds)));
  return whole == 1 ? "the last second" : fmt::format("the last {} s", whole);
}

/// The preferences in memory, and which of them the store has yet to hear of. Only the main thread changes them; any
/// thread may read them.
class Entries {
public:
  struct Entry {
    std::optional<PreferenceValue> value;
    bool changed = false;
  };
  using Place = TextMap<Entry>::value_type;

  void Load(std::vector<PreferenceChange> stored) {
    for (auto& [key, value] : stored) _entries[key].value = std::move(value);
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

  bool AnyChanged() const { return !_changed.empty(); }

  /// The changes since the last call, which count as unchanged from now on.
  std::vector<Place*> TakeChanged() {
    for (Place* place : _changed) place->second.changed = false;
    return std::exchange(_changed, {});
  }

  /// Counts those places as changed again, since the store did not take them.
  void PutBack(const std::vector<Place*>& places) {
    for (Place* place : places) MarkChanged(*place);
  }

private:
  const PreferenceValue* Find(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry != _entries.end() && entry->second.value ? &*entry->second.value : nullptr;
  }

  void MarkChanged(Place& place) {
    if (!std::exchange(place.second.changed, true)) _changed.push_back(&place);
  }

  // Held to change an entry, which only the main thread does, and by reads that may come from another.
  mutable std::mutex _mutex;
  // A deleted key keeps its entry, without a value, so that these pointers stay valid.
  TextMap<Entry> _entries;
  std::vector<Place*> _changed;
};

/// What the player is told of a save that fails: one error line when the save itself fails, one when its backup does,
/// and one when the disk stops answering, each at most once in one outage; and one line more when all has worked for
/// a minute again.
class Outage {
public:
  enum class Trouble { Save, Backup, Silence };

  /// Logs `line` unless this outage has already told of this trouble.
  void Failed(Trouble trouble, std::string_view line, double now) {
    _lastFailureAt = now;
    if (std::exchange(_told[static_cast<std::size_t>(trouble)], true)) return;
    Log::Error(line);
  }

  /// Ends the outage once nothing has failed for a minute and the store has all that it was given.
  void Look(double now, bool allStored) {
    if (_told == decltype(_told){} || !allStored || now < _lastFailureAt + SecondsOfHealth) return;
    _told = {};
    Log::Info("The game is being saved again");
  }

private:
  double _lastFailureAt = 0;
  std::array<bool, 3> _told{};
};

/// Hands the preferences' changes to the store in batches, and takes its answers.
///
/// The store works on a thread of its own, so that the frame never waits for the disk: it is given a batch only once
/// it has answered for the one before, and the next batch then holds everything changed meanwhile. A batch that it
/// refuses is offered again, with whatever has changed since, every second, synced and backed up, until it goes
/// through.
class Table {
public:
  void Load() { _entries.Load(_store->Load()); }

  Entries& Values() { return _entries; }

  void MarkSaved() { _saveAsked = _saveAsked || _entries.AnyChanged(); }

  void CommitIfSaved() {
    if (_handedOver) TakeAnswer(_writer.TakeAnswer());
    const double now = Time::Real();
    if (!_handedOver) _outage.Look(now, !_failing && !_syncOwed);
    if (_handedOver || _closed || !IsCommitDue(now)) return;
    _nextCommitAt = now + SecondsBetweenCommits;
    _beforeCommit();
    const bool backupDue = now >= _backupAt && !_failing;
    if (backupDue) _backupAt = now + SecondsBetweenBackups;
    if (_saveAsked || backupDue || _failing || _syncOwed) {
      HandOver({.sync = _failing || _syncOwed, .backup = backupDue || _failing});
    }
  }

  Event<>& BeforeCommit() { return _beforeCommit; }

  /// Commits and syncs all that has changed, and waits for the disk, but not for ever: what the store was given stays
  /// given, and reaches the disk if it answers later. Once it has kept a write-through waiting in vain, the next waits
  /// no more until it answers.
  void WriteThrough(Preferences::Then then) {
    const bool quitting = then == Preferences::Then::Quit;
    if (_handedOver) TakeAnswer(_writer.TakeAnswer());
    const Clock::time_point deadline = Clock::now() + (_unanswered ? Clock::duration() : Patience(then));
    if (WaitForStore(deadline) && !_closed) {
      HandOver({.sync = true, .backup = true});
      if (WaitForStore(deadline)) return;
    }
    if (!_handedOver) return;
    _unanswered = true;
    _syncOwed = true;
    const auto silent = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - _handedOverAt).count();
    if (quitting) {
      if (std::exchange(_toldQuit, true)) return;
      Log::Error(
          fmt::format("The disk has not answered for {} s, so the game quits without waiting for it: up to {} "
                      "of play may be lost",
                      silent, LastSeconds(Time::Real() - _lastStoredAt)));
    } else {
      _outage.Failed(
          Outage::Trouble::Silence,
          fmt::format("The disk has not answered for {} s, so the game goes on without waiting for it: until "
                      "it answers, closing the game loses what is played meanwhile",
                      silent),
          Time::Real());
    }
  }

  /// True once the store has answered for all that it was given; false at the deadline.
  bool WaitForStore(Clock::time_point deadline = Clock::time_point::max()) {
    if (!_handedOver) return true;
    if (deadline == Clock::time_point::max()) {
      _writer.Wait();
    } else if (!_writer.WaitUntil(deadline)) {
      return false;
    }
    TakeAnswer(_writer.TakeAnswer());
    return true;
  }

  void Seal() { _closed = true; }

private:
  using Place = Entries::Place;

  static Clock::duration Patience(Preferences::Then then) {
    return then == Preferences::Then::Quit ? PatienceOnQuit : PatienceOnLeaving;
  }

  bool IsCommitDue(double now) const { return now + Leeway >= (_failing ? _retryAt : _nextCommitAt); }

  void HandOver(StoreWork work) {
    _inFlight = _entries.TakeChanged();
    work.changes.reserve(_inFlight.size());
    for (const Place* place : _inFlight) work.changes.push_back({place->first, place->second.value});
    _saveAsked = false;
    _syncOwed = false;
    _syncing = work.sync;
    try {
      _writer.Start(std::move(work));
      _handedOver = true;
      _handedOverAt = Clock::now();
    } catch (const std::system_error& error) {
      TakeAnswer(StoreThread::Answer{.problem = fmt::format("no thread can be made to save on: {}", error.what())});
    }
  }

  void TakeAnswer(std::optional<StoreThread::Answer> answer) {
    if (!answer) return;
    _handedOver = false;
    _unanswered = false;
    for (const auto& [level, line] : answer->lines) Log::Write(level, line);
    const double now = Time::Real();
    if (answer->stored) {
      _lastStoredAt = now;
      if (_syncing) _failing = false;
    } else {
      _entries.PutBack(_inFlight);
      _saveAsked = true;
      _failing = true;
      _retryAt = now + SecondsBetweenRetries;
    }
    _inFlight.clear();
    if (answer->closed) {
      _closed = true;
      Log::Error(fmt::format("The game cannot be saved any more: {}", answer->problem));
    } else if (!answer->problem.empty()) {
      Tell(*answer, now);
    }
  }

  void Tell(const StoreThread::Answer& answer, double now) {
    if (answer.stored) {
      _outage.Failed(
          Outage::Trouble::Backup,
          fmt::format("The backup of the game cannot be written, and will be tried again: {}", answer.problem), now);
    } else {
      _outage.Failed(Outage::Trouble::Save,
                     fmt::format("The game cannot be saved, and will keep trying: {}", answer.problem), now);
    }
  }

  const std::shared_ptr<PreferenceStore> _store = Platform().preferences;
  Entries _entries;
  /// What the store was last given, until it answers.
  std::vector<Place*> _inFlight;
  Event<> _beforeCommit;
  Outage _outage;
  double _nextCommitAt = 0;
  double _retryAt = 0;
  double _backupAt = SecondsBetweenBackups;
  double _lastStoredAt = 0;
  Clock::time_point _handedOverAt;
  /// Something was saved since the last hand-over: Save was called with changes to give.
  bool _saveAsked = false;
  bool _handedOver = false;
  bool _syncing = false;
  /// A write-through gave up waiting for the store, which has not answered since.
  bool _unanswered = false;
  bool _toldQuit = false;
  /// A sync was asked for while the store was busy for too long, and is to go with the next batch.
  bool _syncOwed = false;
  /// The last attempt failed, so that the next is a retry of everything.
  bool _failing = false;
  /// Later changes stay in memory: the store was sealed, or takes nothing more.
  bool _closed = false;
  // Last, so that it ends before what it uses.
  StoreThread _writer{_store};
};

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return State<Table>().Values().Get<int>(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) {
  return State<Table>().Values().Get<float>(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return State<Table>().Values().Get<std::string>(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) { State<Table>().Values().Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { State<Table>().Values().Set(key, value); }

void Preferences::SetString(std::string_view key, std::string value) {
  State<Table>().Values().Set(key, std::move(value));
}

bool Preferences::HasKey(std::string_view key) { return State<Table>().Values().Has(key); }

void Preferences::DeleteKey(std::string_view key) { State<Table>().Values().Set(key, std::nullopt); }

void Preferences::DeleteAll() { State<Table>().Values().DeleteAll(); }

void Preferences::Save() { State<Table>().MarkSaved(); }

void Preferences::Seal() {
  WriteThrough(Then::GoOn);
  State<Table>().Seal();
}

void Preferences::Load() { State<Table>().Load(); }

void Preferences::CommitIfSaved() { State<Table>().CommitIfSaved(); }

void Preferences::WriteThrough(Then then) { State<Table>().WriteThrough(then); }

Event<>& Preferences::BeforeCommit() { return State<Table>().BeforeCommit(); }

void Preferences::WaitForStore() { State<Table>().WaitForStore(); }

}  // namespace engine
