#include "host/store/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <tuple>
#include <vector>

namespace host {
namespace {

/// A folder, whatever the path that leads to it, as claimed by a process: a child that a fork made is another one.
using Identity = std::tuple<dev_t, ino_t, pid_t>;

Identity IdentityOf(int descriptor) {
  struct stat status {};
  fstat(descriptor, &status);
  return {status.st_dev, status.st_ino, getpid()};
}

/// The folders that this process has claimed, so that a claim that it still holds itself is waited for rather than
/// taken for another copy of the game: the store of a game that has quit may still be busy on a disk that does not
/// answer, and lets go once it is done.
class Claims {
public:
  void Add(Identity folder) {
    const std::scoped_lock lock(_mutex);
    _held.push_back(folder);
  }

  void Remove(Identity folder) {
    {
      const std::scoped_lock lock(_mutex);
      _held.erase(std::ranges::find(_held, folder));
    }
    _released.notify_all();
  }

  /// Returns once this process holds no claim on the folder, true; or at the deadline, false.
  bool WaitUntilReleased(Identity folder, FolderLock::Clock::time_point deadline) {
    std::unique_lock lock(_mutex);
    return _released.wait_until(lock, deadline, [&] { return std::ranges::find(_held, folder) == _held.end(); });
  }

  bool Holds(Identity folder) {
    const std::scoped_lock lock(_mutex);
    return std::ranges::find(_held, folder) != _held.end();
  }

private:
  std::mutex _mutex;
  std::condition_variable _released;
  std::vector<Identity> _held;
};

Claims& OwnClaims() {
  static Claims claims;
  return claims;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, Clock::duration patienceWithOwnClaim) {
  std::error_code notCreated;
  std::filesystem::create_directories(folder, notCreated);
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) {
    const std::error_code reason = notCreated ? notCreated : std::error_code(errno, std::generic_category());
    throw std::system_error(reason, "The data folder " + folder.string() + " cannot be opened");
  }
  const Identity identity = IdentityOf(_descriptor);
  const auto claim = [this] { return flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; };
  // Any other failure means a file system without locks, which is no reason to keep the player out.
  bool claimed = claim();
  if (!claimed && patienceWithOwnClaim > Clock::duration() && OwnClaims().Holds(identity)) {
    const bool released = OwnClaims().WaitUntilReleased(identity, Clock::now() + patienceWithOwnClaim);
    claimed = released && claim();
    if (!released) {
      close(_descriptor);
      throw std::runtime_error(fmt::format(
          "The disk has not answered for {} s, and the game before this one is still saving in the data folder {}, "
          "so the save cannot be opened yet. Start the game again once the disk answers.",
          std::chrono::duration_cast<std::chrono::seconds>(patienceWithOwnClaim).count(), folder.string()));
    }
  }
  if (!claimed) {
    close(_descriptor);
    throw std::runtime_error("Another copy of the game is already running with the data folder " + folder.string() +
                             ". Close it first.");
  }
  _identity = identity;
  OwnClaims().Add(identity);
}

FolderLock::~FolderLock() {
  close(_descriptor);
  OwnClaims().Remove(_identity);
}

bool FolderLock::Holds(const std::filesystem::path& folder) const {
  struct stat claimed {
  }, there{};
  // A removed folder has no links left.
  return fstat(_descriptor, &claimed) == 0 && claimed.st_nlink > 0 && stat(folder.c_str(), &there) == 0 &&
         claimed.st_dev == there.st_dev && claimed.st_ino == there.st_ino;
}

}  // namespace host
