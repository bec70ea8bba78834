#pragma once

#include <string>

namespace host {

/// A new, empty folder that is removed with all that is in it: the data folder of a run that leaves nothing behind.
class ScratchFolder {
public:
  /// Throws when it cannot be made.
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return _path; }

private:
  std::string _path;
};

}  // namespace host
