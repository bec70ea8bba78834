#include "game/promotion/push_cache_file.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/core/name_hash.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"

namespace Pellmoor {

using namespace engine;

namespace {

namespace fs = std::filesystem;

fs::path FolderFor(bool isVideo) {
  return fs::absolute(Platform().dataFolder) / (isVideo ? "VideoCache" : "ImageCache");
}

}  // namespace

void PushCacheFile::CreateFolders() {
  std::error_code ignored;
  for (const bool isVideo : {true, false}) fs::create_directories(FolderFor(isVideo), ignored);
}

PushCacheFile::PushCacheFile(std::string_view address, bool isVideo)
    : _path(FolderFor(isVideo) / fmt::format("{}.{}", NameHash(address), isVideo ? "mp4" : "png")) {}

bool PushCacheFile::Exists() const {
  std::error_code absent;
  return fs::is_regular_file(_path, absent);
}

bool PushCacheFile::Write(std::string_view bytes) const {
  try {
    WriteWholeFile(_path, bytes);
    return true;
  } catch (const std::system_error& error) {
    Log::Warning(error.what());
    return false;
  }
}

void PushCacheFile::Remove() const {
  std::error_code ignored;
  fs::remove(_path, ignored);
}

}  // namespace Pellmoor
