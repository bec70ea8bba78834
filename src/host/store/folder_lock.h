#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <tuple>

namespace host {

/// One program's claim on a data folder. It ends with the object, or with the process however that ends, and it
/// needs no file, so it works on a full or read-only disk.
class FolderLock {
public:
  using Clock = std::chrono::steady_clock;

  /// Creates the folder when it is missing. A claim that this process holds itself, in the store of a game that has
  /// quit while the disk kept that store busy, is waited for so long. Throws std::runtime_error, with a message for the
  /// player, when another copy of the game holds the folder, when this process still does after that wait, or when it
  /// cannot be opened.
  explicit FolderLock(const std::filesystem::path& folder, Clock::duration patienceWithOwnClaim = {});
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  /// The folder at that path is the one claimed, not one made anew after it was removed.
  bool Holds(const std::filesystem::path& folder) const;

private:
  int _descriptor;
  std::tuple<dev_t, ino_t, pid_t> _identity;
};

}  // namespace host
