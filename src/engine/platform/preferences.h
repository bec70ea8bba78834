#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The player's stored integers, floats and texts by key. Any thread may read; only the main thread writes.
///
/// Reads come from memory; a key that is absent, or holds another kind of value, gives the fallback. Save marks the
/// frame, and all changes so far are committed together at its end, so a kill leaves the state of a whole frame.
/// Setting a key to the value that it has, and saving with nothing changed, cost nothing. When the store fails, one
/// error is logged, everything is tried again every second, and one more line says when it has all been going to the
/// disk for a while again. Every 50 seconds of play the store is asked to bring its backup up to date.
class Preferences {
public:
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

  /// Commits the changes so far at once, and keeps every later change of this run in memory only.
  static void Seal();

private:
  friend class Runtime;

  static void Load();
  static void CommitIfSaved();
  static void WriteThrough();
};

}  // namespace engine
