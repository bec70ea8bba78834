#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;

/// A key and its value; without a value, the key's deletion.
struct PreferenceChange {
  std::string key;
  std::optional<PreferenceValue> value;
};

/// How long a quit waits for a disk that does not answer, and so how long a new runtime waits for the store's work
/// that the one before it left under way.
inline constexpr std::chrono::seconds PatienceOnQuit{5};

/// Thrown by a store that will take nothing more in this run, so that trying again is of no use.
class StoreClosed : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Where the preferences rest between runs. It is called on a thread of its own, never on two at once, also across a
/// restart: a new runtime over a store that the former one's thread still works on waits for that thread as long as a
/// quit waits for the disk, and then does not start, saying that the disk has not answered.
class PreferenceStore {
public:
  virtual ~PreferenceStore() = default;

  /// Every stored key with its value. Called once, when a runtime starts, and may log what it had to repair.
  virtual std::vector<PreferenceChange> Load() = 0;

  /// Stores all of the changes or none. Throws, saying why, when it stored none; they are then offered again later,
  /// unless it threw StoreClosed.
  virtual void Commit(const std::vector<PreferenceChange>& changes) = 0;

  /// Makes what was committed outlast a power cut. Throws, saying why, when it cannot.
  virtual void Sync() = 0;

  /// Brings the copy from which a damaged store is made good up to date. Called about once a minute of play, and after
  /// the Sync of each loss of focus, pause and quit. Throws, saying why, when it cannot.
  virtual void RefreshBackup() {}
};

}  // namespace engine
