#pragma once

#include <string>
#include <string_view>

#include "engine/core/promise.h"

namespace Pellmoor {

/// The file in the data folder that keeps one promoted picture or video, in this run and in later ones.
///
/// All that touches the disk is done on the DiskThread, in the order asked, and answers at the start of a later frame:
/// a disk that does not answer holds up the tile's next item, never the frame. It holds up the downloads too, since
/// each waits to hear that its file is missing, so the bytes that wait to be written are no more than those of the
/// downloads that were under way when the disk fell silent.
class PushCacheFile {
public:
  /// Makes the folders that are missing. A failure shows when a file is written.
  static void CreateFolders();

  /// The name is a hash of the address, so no address can lead outside the folders.
  PushCacheFile(std::string_view address, bool isVideo);

  const std::string& Path() const { return _path; }
  /// Whether the file is there, once the disk has said; a file that cannot be looked at is not.
  engine::Promise<bool> Exists() const;
  /// Writes the file whole or not at all, and answers whether it did. A failure is logged as a warning.
  engine::Promise<bool> Write(std::string bytes) const;
  void Remove() const;

private:
  std::string _path;
};

}  // namespace Pellmoor
