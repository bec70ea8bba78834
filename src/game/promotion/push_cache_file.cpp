/*
 * Maps an address and a kind to one path, and turns each look, write and removal into a task for
 * the disk thread. Each task captures its own copy of the path, so the PushCacheFile may be gone
 * before the task runs.
 */
#include "game/promotion/push_cache_file.h"

#include <fmt/core.h>

#include <array>
#include <filesystem>
#include <system_error>

#include "engine/core/name_hash.h"
#include "engine/platform/disk_thread.h"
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
  DiskThread::Run([folders = std::array{FolderFor(true), FolderFor(false)}] {
    std::error_code ignored;
    for (const fs::path& folder : folders) fs::create_directories(folder, ignored);
  });
}

PushCacheFile::PushCacheFile(std::string_view address, bool isVideo)
    : _path(FolderFor(isVideo) / fmt::format("{}.{}", NameHash(address), isVideo ? "mp4" : "png")) {}

Promise<bool> PushCacheFile::Exists() const {
  return DiskThread::Run([path = _path] {
    // With an error code the check does not throw on a disk error: the answer is then false.
    std::error_code absent;
    return fs::is_regular_file(path, absent);
  });
}

Promise<bool> PushCacheFile::Write(std::string bytes) const {
  auto write = [path = _path, bytes = std::move(bytes)] {
    // A failure becomes text on the disk thread and is logged in Then; an empty text means that
    // the file was written.
    try {
      WriteWholeFile(path, bytes);
      return std::string();
    } catch (const std::system_error& error) {
      return std::string(error.what());
    }
  };
  return DiskThread::Run(std::move(write)).Then([](const std::string& problem) {
    if (!problem.empty()) Log::Warning(problem);
    return problem.empty();
  });
}

void PushCacheFile::Remove() const {
  DiskThread::Run([path = _path] {
    // Removing a file that is not there is no failure, and other failures are passed over.
    std::error_code ignored;
    fs::remove(path, ignored);
  });
}

}  // namespace Pellmoor
