#pragma once

#include <filesystem>

namespace host {

/// One program's claim on a data folder. It ends with the object, or with the process however that ends, and it
/// needs no file, so it works on a full or read-only disk.
class FolderLock {
public:
  /// Creates the folder when it is missing. Throws std::runtime_error, with a message for the player, when another
  /// copy of the game holds the folder or it cannot be opened.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  /// The folder at that path is the one claimed, not one made anew after it was removed.
  bool Holds(const std::filesystem::path& folder) const;

private:
  int _descriptor;
};

}  // namespace host
