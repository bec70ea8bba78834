#pragma once

#include <string>
#include <string_view>

namespace Pellmoor {

/// The file in the data folder that keeps one promoted picture or video, in this run and in later ones.
class PushCacheFile {
public:
  /// Makes the folders that are missing. A failure shows when a file is written.
  static void CreateFolders();

  /// The name is a hash of the address, so no address can lead outside the folders.
  PushCacheFile(std::string_view address, bool isVideo);

  const std::string& Path() const { return _path; }
  bool Exists() const;
  /// Whole or not at all. A failure is logged as a warning.
  bool Write(std::string_view bytes) const;
  void Remove() const;

private:
  std::string _path;
};

}  // namespace Pellmoor
