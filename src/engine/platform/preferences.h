#pragma once

#include <string>
#include <string_view>

namespace engine {

template <class... Args>
class Event;

/// The player's stored integers, floats and texts by key. Any thread may read; only the main thread writes.
///
/// Reads come from memory; a key that is absent, or holds another kind of value, gives the fallback. Save marks the
/// frame, and the changes of all frames saved since the last commit are committed together, at the end of a frame, at
/// most once a second: a kill leaves the state of a whole frame of at most a second ago, never half of one. The store
/// works on a thread of its own, so that in play the frame never waits for the disk; losing focus, pausing and quitting
/// commit at once and wait until the disk has it all, but only so long: 2 s, and 5 s when quitting, and not at all
/// while the disk has not answered since one of them waited in vain. What the store was given then stays given, and is
/// on the disk if it answers later. Setting a key to the value that it has, and saving with nothing changed, cost
/// nothing. Every 50 seconds of play the store is asked to bring its backup up to date. When the store fails, one error
/// is logged for the save and one for its backup; a refused save is tried again every second, a failed backup at the
/// next one, and one more line says when it has all been going to the disk for a minute again.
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
  /// when the store could not give them: then nothing is ever written, so that a new game does not take the place of
  /// a save that could not be read.
  static bool IsLoaded();
  /// Returns once the stored values are in memory, however long the disk takes; after 5 s one error line says that the
  /// game waits for the disk. Throws as IsLoaded does. The first read or write on the main thread waits so too.
  static void AwaitLoad();

private:
  friend class Runtime;

  static void StartLoad();
  static void CommitIfSaved();
  /// Commits and syncs at once, and waits for the disk: 2 s at most, or 5 s before the game ends.
  static void WriteThrough(Then then);
};

}  // namespace engine
