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

/// A store that fails, and what the player is told of it: one error line when the save itself fails, one when its
/// backup does, one when the disk stops answering and one when the game quits on a silent disk, each at most once in
/// an outage; one line more when all has worked for a minute again; and one when the store takes nothing more, which
/// ends no outage. A disk that is nearly full takes some commits and refuses others, and that is one outage, not many.
class Outage {
public:
  enum class Trouble { Save, Backup, Silence, SilenceAtQuit };

  /// The last attempt was refused, so that the next, a second later, is a retry of everything.
  bool Failing() const { return _failing; }
  bool IsRetryDue(double now) const { return now + Leeway >= _retryAt; }
  /// A write-through gave up waiting for the store, which has not answered since.
  bool Silent() const { return _silent; }
  /// The store takes nothing more in this run.
  bool Closed() const { return _closed; }

  /// The store answered; `synced`: it took all that it was given and made it outlast a power cut.
  void Answered(bool synced, double now) {
    // A disk that answers after a long silence has yet to show that it keeps answering.
    if (std::exchange(_silent, false)) _lastFailureAt = now;
    if (synced) _failing = false;
  }

  void Refused(double now) {
    _failing = true;
    _retryAt = now + SecondsBetweenRetries;
  }

  void FellSilent() { _silent = true; }

  /// Logs `line` unless this outage has already told of this trouble.
  void Tell(Trouble trouble, std::string_view line, double now) {
    _lastFailureAt = now;
    if (std::exchange(_told[static_cast<std::size_t>(trouble)], true)) return;
    Log::Error(line);
  }

  void Close(std::string_view problem) {
    _closed = true;
    Log::Error(fmt::format("The game cannot be saved any more: {}", problem));
  }

  /// Ends the outage once nothing has failed for a minute and the store has all that it was given.
  void EndWhenHealthy(double now, bool allGiven) {
    if (_told == decltype(_told){} || _closed || _failing || !allGiven || now < _lastFailureAt + SecondsOfHealth)
      return;
    _told = {};
    Log::Info("The game is being saved again");
  }

private:
  double _lastFailureAt = 0;
  double _retryAt = 0;
  bool _failing = false;
  bool _silent = false;
  bool _closed = false;
  std::array<bool, 4> _told{};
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
    if (_handedOver) return;
    const double now = Time::Real();
    _outage.EndWhenHealthy(now, !_syncOwed);
    if (TakesNoMore() || !IsCommitDue(now)) return;
    _nextCommitAt = now + SecondsBetweenCommits;
    _beforeCommit();
    const bool failing = _outage.Failing();
    const bool backupDue = now >= _backupAt && !failing;
    if (backupDue) _backupAt = now + SecondsBetweenBackups;
    if (_saveAsked || backupDue || failing || _syncOwed) {
      HandOver({.sync = failing || _syncOwed, .backup = backupDue || failing});
    }
  }

  Event<>& BeforeCommit() { return _beforeCommit; }

  /// Commits and syncs all that has changed, and waits for the disk, but not for ever: what the store was given stays
  /// given, and reaches the disk if it answers later. Once the store has kept a write-through waiting in vain, the next
  /// ones wait no more until it answers, so that a player who leaves and comes back does not wait each time. Returns
  /// whether the store has it all.
  bool WriteThrough(Preferences::Then then) {
    if (_handedOver) TakeAnswer(_writer.TakeAnswer());
    const Clock::time_point waitBegan = Clock::now();
    const Clock::time_point deadline = waitBegan + (_outage.Silent() ? Clock::duration() : Patience(then));
    bool handedOverHere = false;
    if (WaitForStoreUntil(deadline) && !TakesNoMore()) {
      HandOver({.sync = true, .backup = true});
      if (WaitForStoreUntil(deadline)) return !_outage.Failing() && !_outage.Closed();
      handedOverHere = true;
    }
    if (!_handedOver) return false;
    _syncOwed = true;
    // The disk has not answered since the game began to wait for it, or since it was given what it works on.
    if (!_outage.Silent()) _silentSince = std::min(waitBegan, _handedOverAt);
    _outage.FellSilent();
    // Its own changes are on the disk, and only the backup is still being written.
    if (handedOverHere && _writer.HasStored()) return true;
    const long silent = std::lround(std::chrono::duration<double>(Clock::now() - _silentSince).count());
    const double now = Time::Real();
    if (then == Preferences::Then::Quit) {
      _outage.Tell(Outage::Trouble::SilenceAtQuit,
                   fmt::format("The disk has not answered for {} s, so the game quits without waiting for it: up to {} "
                               "of play may be lost",
                               silent, LastSeconds(now - _lastStoredAt)),
                   now);
    } else {
      _outage.Tell(Outage::Trouble::Silence,
                   fmt::format("The disk has not answered for {} s, so the game goes on without waiting for it: until "
                               "it answers, closing the game loses what is played meanwhile",
                               silent),
                   now);
    }
    return false;
  }

  /// Returns once the store has answered for all that it was given.
  void WaitForStore() {
    if (!_handedOver) return;
    _writer.Wait();
    TakeAnswer(_writer.TakeAnswer());
  }

  /// True once the store has answered for all that it was given; false at the deadline.
  bool WaitForStoreUntil(Clock::time_point deadline) {
    if (!_handedOver) return true;
    if (!_writer.WaitUntil(deadline)) return false;
    TakeAnswer(_writer.TakeAnswer());
    return true;
  }

  /// Keeps every later change in memory only; `stored`: the store had all before.
  void Seal(bool stored) {
    _sealed = true;
    if (stored) return;
    Log::Error(
        "The save as it stands did not reach the disk, and nothing more is saved in this run: the next start may "
        "find the save as it was before");
  }

private:
  using Place = Entries::Place;

  static Clock::duration Patience(Preferences::Then then) {
    return then == Preferences::Then::Quit ? PatienceOnQuit : PatienceOnLeaving;
  }

  bool TakesNoMore() const { return _sealed || _outage.Closed(); }

  bool IsCommitDue(double now) const {
    return _outage.Failing() ? _outage.IsRetryDue(now) : now + Leeway >= _nextCommitAt;
  }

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
    for (const auto& [level, line] : answer->lines) Log::Write(level, line);
    const double now = Time::Real();
    _outage.Answered(answer->stored && _syncing, now);
    if (answer->stored) {
      _lastStoredAt = now;
    } else {
      _entries.PutBack(_inFlight);
      _saveAsked = true;
      _outage.Refused(now);
    }
    _inFlight.clear();
    if (answer->closed) {
      _outage.Close(answer->problem);
    } else if (!answer->problem.empty()) {
      Tell(*answer, now);
    }
  }

  void Tell(const StoreThread::Answer& answer, double now) {
    if (answer.stored) {
      _outage.Tell(Outage::Trouble::Backup,
                   fmt::format("The backup of the game cannot be written, and will be tried again: {}", answer.problem),
                   now);
    } else {
      _outage.Tell(Outage::Trouble::Save,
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
  double _backupAt = SecondsBetweenBackups;
  double _lastStoredAt = 0;
  Clock::time_point _handedOverAt;
  Clock::time_point _silentSince;
  /// Save was called with changes to give since the last hand-over.
  bool _saveAsked = false;
  bool _handedOver = false;
  bool _syncing = false;
  /// A sync was asked for while the store was busy for too long, and is to go with the next batch.
  bool _syncOwed = false;
  /// Later changes stay in memory.
  bool _sealed = false;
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
  Table& table = State<Table>();
  table.Seal(table.WriteThrough(Then::GoOn));
}

void Preferences::Load() { State<Table>().Load(); }

void Preferences::CommitIfSaved() { State<Table>().CommitIfSaved(); }

void Preferences::WriteThrough(Then then) { State<Table>().WriteThrough(then); }

Event<>& Preferences::BeforeCommit() { return State<Table>().BeforeCommit(); }

void Preferences::WaitForStore() { State<Table>().WaitForStore(); }

}  // namespace engine
