/*
 * Makes a uniquely named folder under the system's temporary directory; mkdtemp writes the final
 * name over the X's in _path.
 */
#include "host/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

namespace host {

ScratchFolder::ScratchFolder() : _path(std::filesystem::temp_directory_path() / "pellmoor-XXXXXX") {
  if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace host
