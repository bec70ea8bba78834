#include "host/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace host {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code notCreated;
  std::filesystem::create_directories(folder, notCreated);
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) {
    const std::error_code reason = notCreated ? notCreated : std::error_code(errno, std::generic_category());
    throw std::system_error(reason, "The data folder " + folder.string() + " cannot be opened");
  }
  // Any other failure means a file system without locks, which is no reason to keep the player out.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_descriptor);
    throw std::runtime_error("Another copy of the game is already running with the data folder " + folder.string() +
                             ". Close it first.");
  }
}

FolderLock::~FolderLock() { close(_descriptor); }

bool FolderLock::Holds(const std::filesystem::path& folder) const {
  struct stat claimed {
  }, there{};
  // A removed folder has no links left.
  return fstat(_descriptor, &claimed) == 0 && claimed.st_nlink > 0 && stat(folder.c_str(), &there) == 0 &&
         claimed.st_dev == there.st_dev && claimed.st_ino == there.st_ino;
}

}  // namespace host
