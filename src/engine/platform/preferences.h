#pragma once

#include <string>
#include <string_view>

namespace engine {

template <class... Args>
class Event;

/// The player's stored integers, floats and texts by key. Any thread may read; only the main thread writes.
///
/// The rules of the save are told here, once; the documents point here.
/// - Reads come from memory; a key that is absent, or holds another kind of value, gives the fallback. Setting a key to
///   the value that it has, and saving with nothing changed, cost nothing.
/// - Save marks the frame. The changes of all frames saved since the last commit are committed together, at the end of
///   a frame, at most once a second: a kill leaves the state of a whole frame of at most a second ago, never half of
///   one.
/// - The store works on a thread of its own, there from the start of the run, so that in play the frame never waits
///   for the disk.
/// - That thread reads the save when the run begins, and the game launches once it is in, however long the disk takes:
///   after 5 s one error line says that the game starts once the disk answers. A quit meanwhile ends the run at once,
///   since nothing has changed. A store that the run before still works on, after a quit that gave up on the disk, is
///   waited for first, 5 s at most; then the save is not opened, with a line that says that the disk has not answered.
///   A save that cannot be read is never written.
/// - Losing focus, pausing and quitting commit and sync at once, and wait until the disk has it all, but only so long:
///   one deadline, 2 s after the wait began and 5 s when quitting, covers both the work that the store had under way
///   and their own. Once one of them has waited in vain, also for the backup alone, the next ones do not wait at all
///   until the disk answers. What the store was given stays given, and is on the disk if it answers later; the sync
///   that was given up on follows then.
/// - Every 50 s of play the store is asked to bring its backup up to date.
/// - A refused save is tried again, all of it, synced and backed up, once a second; a failed backup at the next one.
/// - The player is told in one error line, once an outage, of each of these: the save fails; its backup fails; the disk
///   has not answered a loss of focus or a pause, for so long since the wait began, or since it was given the work
///   under way if that came first; it has not answered a quit, and so much play may be lost, counted from the last
///   batch that the store took. One line more says when it has all been
///   going to the disk for a minute again. A disk that takes some commits and refuses others is one outage. A store
///   that takes nothing more says so in one line, and saving ends for the run.
class Preferences {
public:
  /// What comes after a write-through: the game goes on, or it ends, which is worth waiting for a little longer.
  enum class Then { GoOn, Quit };

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  static void Save();

  /// Commits the changes so far at once, and keeps every later change of this run in memory only. Says so in an error
  /// line when the store did not take them within the wait of a loss of focus.
  static void Seal();

  /// Raised on the main thread at the end of a frame when the next commit is due, at most once a second, before the
  /// changes so far go to the store: the moment to save what changes all the time, such as the time played.
  static Event<>& BeforeCommit();

  /// Returns once the store has answered for all that it was given, however long the disk takes, and what it logged
  /// meanwhile is logged. Play never needs it; a simulation whose clock runs far faster than the disk does, so that its
  /// seconds give the disk no more than real ones.
  static void WaitForStore();

  /// Whether the stored values are in memory, read by the store's thread since the runtime began. Throws, saying why,
  /// when the store could not give them.
  static bool IsLoaded();
  /// Returns once the stored values are in memory, as the rules above say. Throws as IsLoaded does. The first read or
  /// write on the main thread waits so too.
  static void AwaitLoad();

private:
  friend class Runtime;

  static void StartLoad();
  static void CommitIfSaved();
  /// Commits and syncs at once, and waits for the disk as the rules above say.
  static void WriteThrough(Then then);
};

}  // namespace engine
