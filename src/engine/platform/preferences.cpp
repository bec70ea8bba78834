#include "engine/platform/preferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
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
/// How long the start waits for the save before it says that the disk keeps it waiting, and how often a wait for it
/// looks whether that time has come.
constexpr auto PatienceOnStart = std::chrono::seconds(5);
constexpr auto LooksAtASlowLoad = std::chrono::milliseconds(100);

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
    const std::scoped_lock lock(_mutex);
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

/// What the player is told of a store that fails (the rules are in preferences.h): each trouble once an outage, and
/// one line more when the outage ends.
class Outage {
public:
  enum class Trouble { Save, Backup, Silence, SilenceAtQuit };

  /// Logs `line` unless this outage has already told of this trouble.
  void Tell(Trouble trouble, std::string_view line, double now) {
    Failed(now);
    if (std::exchange(_told[static_cast<std::size_t>(trouble)], true)) return;
    Log::Error(line);
  }

  /// Something went wrong, or a disk answered after a silence and has yet to show that it keeps answering.
  void Failed(double now) { _lastFailureAt = now; }

  /// Tells that the store takes nothing more, which no outage's end undoes.
  static void Close(std::string_view problem) {
    Log::Error(fmt::format("The game cannot be saved any more: {}", problem));
  }

  /// Ends the outage once nothing has failed for a minute; `healthy`: the store works, and has all that it was given.
  void EndWhenHealthy(double now, bool healthy) {
    if (_told == decltype(_told){} || !healthy || now < _lastFailureAt + SecondsOfHealth) return;
    _told = {};
    Log::Info("The game is being saved again");
  }

private:
  double _lastFailureAt = 0;
  std::array<bool, 4> _told{};
};

/// Where the write-behind queue stands with its store, in one value, so that the rules between its parts are checked in
/// one place. Each change of it is checked, and a contradiction is thrown as std::logic_error.
struct QueueState {
  /// What the store does with the last batch that it was given.
  enum class Store {
    /// It reads all that it holds, which is its first work, and which the game waits for before it starts.
    Loading,
    /// It has answered for all that it was given.
    Idle,
    /// It works on a batch.
    Busy,
    /// It works on a batch, and a write-through gave up waiting for it: later ones do not wait until it answers.
    Silent,
  };
  /// Whether the store is given anything more in this run.
  enum class Intake {
    Open,
    /// Later changes stay in memory.
    Sealed,
    /// The store takes nothing more, or could not be read, so that a new game must not take the save's place.
    Closed,
  };

  void Check() const {
    // The sync that a write-through gave up on goes with the next batch.
    if (store == Store::Silent && !syncOwed) throw std::logic_error("The store fell silent with no sync owed");
    if (intake == Intake::Closed && store != Store::Idle) throw std::logic_error("A closed store was given work");
  }

  /// Checks that the store may be given `work` now, and that it does what is owed.
  void CheckHandOver(const StoreWork& work) const {
    if (store != Store::Idle) throw std::logic_error("The store was given work before it answered for the last");
    if (intake != Intake::Open) throw std::logic_error("The store was given work after it was sealed or closed");
    if ((refused || syncOwed) && !work.sync) throw std::logic_error("A batch that owes a sync does not sync");
    if (refused && !work.backup) throw std::logic_error("A retry does not bring the backup up to date");
  }

  Store store = Store::Idle;
  Intake intake = Intake::Open;
  /// Save was called with changes that the store has yet to be given.
  bool saveAsked = false;
  /// The last batch was refused, so that the next, a second later, is a retry of everything.
  bool refused = false;
  /// A write-through gave up waiting, so that the next batch syncs.
  bool syncOwed = false;
};

/// The write-behind queue between the preferences in memory and their store: it hands the changes to the store in
/// batches, and takes its answers, as the rules in preferences.h say.
///
/// The store works on a thread of its own, and is given a batch only once it has answered for the one before; the
/// next batch then holds everything changed meanwhile. A batch that it refuses goes again with whatever has changed
/// since.
class WriteBehindQueue {
public:
  /// Starts reading the stored values on the store's thread, where a disk that does not answer holds up nothing else.
  void StartLoad() {
    try {
      _writer.StartLoad(PatienceOnQuit);
      _state.store = QueueState::Store::Loading;
    } catch (const std::system_error&) {
      // Without a thread of its own, the store is read here, as the only thing that this thread does for now.
      _entries.Load(_store->Load());
    }
  }

  /// Whether the stored values are in memory. Throws, saying why, when the store could not give them.
  bool IsLoaded() {
    TakeAnswer();
    if (!_loadProblem.empty()) throw std::runtime_error(_loadProblem);
    return _state.store != QueueState::Store::Loading;
  }

  /// Returns once the stored values are in memory, however long the disk takes. Throws as IsLoaded does.
  void AwaitLoad() {
    while (_state.store == QueueState::Store::Loading && !_writer.WaitUntil(Clock::now() + LooksAtASlowLoad)) {
      TellIfTheLoadIsSlow();
    }
    IsLoaded();
  }

  /// The values, once loaded: on the main thread, the first use waits for them.
  Entries& Values() {
    if (Runtime::Current().IsMainThread() && _state.store == QueueState::Store::Loading) AwaitLoad();
    return _entries;
  }

  void MarkSaved() { _state.saveAsked = _state.saveAsked || _entries.AnyChanged(); }

  void CommitIfSaved() {
    TakeAnswer();
    if (_state.store != QueueState::Store::Idle) return;
    const double now = Time::Real();
    _outage.EndWhenHealthy(now, _state.intake != QueueState::Intake::Closed && !_state.refused && !_state.syncOwed);
    if (_state.intake != QueueState::Intake::Open || now + Leeway < _nextCommitAt) return;
    _nextCommitAt = now + SecondsBetweenCommits;
    _beforeCommit();
    const bool refused = _state.refused;
    const bool backupDue = now >= _backupAt && !refused;
    if (backupDue) _backupAt = now + SecondsBetweenBackups;
    if (_state.saveAsked || backupDue || refused || _state.syncOwed) {
      HandOver({.sync = refused || _state.syncOwed, .backup = backupDue || refused});
    }
  }

  Event<>& BeforeCommit() { return _beforeCommit; }

  /// Commits and syncs all that has changed, and waits for the disk, but not for ever and not at all while it is
  /// silent. Returns whether the store has it all.
  bool WriteThrough(Preferences::Then then) {
    TakeAnswer();
    // Nothing can have changed before the values were there.
    if (_state.store == QueueState::Store::Loading) return true;
    const Clock::time_point waitBegan = Clock::now();
    const bool silent = _state.store == QueueState::Store::Silent;
    const Clock::time_point deadline = waitBegan + (silent ? Clock::duration() : Patience(then));
    bool handedOverHere = false;
    if (WaitForStoreUntil(deadline) && _state.intake == QueueState::Intake::Open) {
      HandOver({.sync = true, .backup = true});
      if (WaitForStoreUntil(deadline)) return !_state.refused && _state.intake != QueueState::Intake::Closed;
      handedOverHere = true;
    }
    if (_state.store == QueueState::Store::Idle) return false;
    // The disk has not answered since the game began to wait for it, or since it was given what it works on.
    GiveUp(std::min(waitBegan, _handedOverAt));
    // Its own changes are on the disk, and only the backup is still being written.
    if (handedOverHere && _writer.HasStored()) return true;
    TellSilence(then);
    return false;
  }

  /// Returns once the store has answered for all that it was given.
  void WaitForStore() {
    if (_state.store == QueueState::Store::Idle) return;
    _writer.Wait();
    TakeAnswer();
  }

  /// True once the store has answered for all that it was given; false at the deadline.
  bool WaitForStoreUntil(Clock::time_point deadline) {
    if (_state.store == QueueState::Store::Idle) return true;
    if (!_writer.WaitUntil(deadline)) return false;
    Take(_writer.TakeAnswer());
    return true;
  }

  /// Keeps every later change in memory only; `stored`: the store had all before.
  void Seal(bool stored) {
    if (_state.intake == QueueState::Intake::Open) _state.intake = QueueState::Intake::Sealed;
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

  void HandOver(StoreWork work) {
    _state.CheckHandOver(work);
    _inFlight = _entries.TakeChanged();
    work.changes.reserve(_inFlight.size());
    for (const Place* place : _inFlight) work.changes.push_back({place->first, place->second.value});
    _state.saveAsked = false;
    _state.syncOwed = false;
    try {
      _writer.Start(std::move(work));
      _state.store = QueueState::Store::Busy;
      _handedOverAt = Clock::now();
    } catch (const std::system_error& error) {
      Take(StoreThread::Answer{.problem = fmt::format("no thread can be made to save on: {}", error.what())});
    }
    _state.Check();
  }

  /// A write-through waited in vain for the batch under way, which the disk has not answered since `since`.
  void GiveUp(Clock::time_point since) {
    if (_state.store == QueueState::Store::Busy) _silentSince = since;
    _state.store = QueueState::Store::Silent;
    _state.syncOwed = true;
    _state.Check();
  }

  void TellSilence(Preferences::Then then) {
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
  }

  void TakeAnswer() {
    if (_state.store == QueueState::Store::Loading) return TakeLoad();
    if (_state.store != QueueState::Store::Idle) Take(_writer.TakeAnswer());
  }

  void TakeLoad() {
    std::optional<StoreThread::Answer> answer = _writer.TakeAnswer();
    if (!answer) return TellIfTheLoadIsSlow();
    _state.store = QueueState::Store::Idle;
    for (const auto& [level, line] : answer->lines) Log::Write(level, line);
    if (answer->loaded) {
      _entries.Load(std::move(*answer->loaded));
    } else {
      _loadProblem = answer->problem;
      _state.intake = QueueState::Intake::Closed;
    }
    _state.Check();
  }

  /// Counted from when the store began to read: while it waits for the run before to let go of it, the disk has not
  /// yet been asked, and the wait ends in a line of its own.
  void TellIfTheLoadIsSlow() {
    const std::optional<Clock::time_point> since = _writer.ReadingSince();
    if (!since || Clock::now() < *since + PatienceOnStart || std::exchange(_toldSlowLoad, true)) return;
    Log::Error(fmt::format("The disk has not answered for {} s, so the game starts once it does",
                           std::chrono::duration_cast<std::chrono::seconds>(PatienceOnStart).count()));
  }

  void Take(std::optional<StoreThread::Answer> answer) {
    if (!answer) return;
    const bool wasSilent = _state.store == QueueState::Store::Silent;
    _state.store = QueueState::Store::Idle;
    for (const auto& [level, line] : answer->lines) Log::Write(level, line);
    const double now = Time::Real();
    if (wasSilent) _outage.Failed(now);
    if (answer->stored) {
      _lastStoredAt = now;
      // Each batch given while the refusals lasted synced and backed up (CheckHandOver), so that this one ends them.
      _state.refused = false;
    } else {
      _entries.PutBack(_inFlight);
      _state.saveAsked = true;
      _state.refused = true;
      _nextCommitAt = now + SecondsBetweenRetries;
    }
    _inFlight.clear();
    if (answer->closed) {
      _state.intake = QueueState::Intake::Closed;
      Outage::Close(answer->problem);
    } else if (!answer->problem.empty()) {
      Tell(*answer, now);
    }
    _state.Check();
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
  QueueState _state;
  Outage _outage;
  double _nextCommitAt = 0;
  double _backupAt = SecondsBetweenBackups;
  double _lastStoredAt = 0;
  Clock::time_point _handedOverAt;
  /// Since when the disk has not answered, while it is silent.
  Clock::time_point _silentSince;
  /// Why the store could not give the stored values.
  std::string _loadProblem;
  bool _toldSlowLoad = false;
  StoreThread _writer{_store};
};

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  return State<WriteBehindQueue>().Values().Get<int>(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  return State<WriteBehindQueue>().Values().Get<float>(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return State<WriteBehindQueue>().Values().Get<std::string>(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) { State<WriteBehindQueue>().Values().Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { State<WriteBehindQueue>().Values().Set(key, value); }

void Preferences::SetString(std::string_view key, std::string value) {
  State<WriteBehindQueue>().Values().Set(key, std::move(value));
}

bool Preferences::HasKey(std::string_view key) { return State<WriteBehindQueue>().Values().Has(key); }

void Preferences::DeleteKey(std::string_view key) { State<WriteBehindQueue>().Values().Set(key, std::nullopt); }

void Preferences::DeleteAll() { State<WriteBehindQueue>().Values().DeleteAll(); }

void Preferences::Save() { State<WriteBehindQueue>().MarkSaved(); }

void Preferences::Seal() {
  WriteBehindQueue& queue = State<WriteBehindQueue>();
  queue.Seal(queue.WriteThrough(Then::GoOn));
}

void Preferences::StartLoad() { State<WriteBehindQueue>().StartLoad(); }

bool Preferences::IsLoaded() { return State<WriteBehindQueue>().IsLoaded(); }

void Preferences::AwaitLoad() { State<WriteBehindQueue>().AwaitLoad(); }

void Preferences::CommitIfSaved() { State<WriteBehindQueue>().CommitIfSaved(); }

void Preferences::WriteThrough(Then then) { State<WriteBehindQueue>().WriteThrough(then); }

Event<>& Preferences::BeforeCommit() { return State<WriteBehindQueue>().BeforeCommit(); }

void Preferences::WaitForStore() { State<WriteBehindQueue>().WaitForStore(); }

}  // namespace engine
