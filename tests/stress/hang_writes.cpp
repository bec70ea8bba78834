// Loaded before the C library into the game, it stands in for a disk that stops answering one file: once the file
// named by $HANG_WRITES_ONCE exists, every write to a file whose path ends in $HANG_WRITES_TO sleeps for ever. Without
// those variables it changes nothing.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using Write = ssize_t (*)(int, const void*, size_t);

Write OriginalWrite() {
  static const auto original = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  return original;
}

bool Hangs(int file) {
  const char* marker = std::getenv("HANG_WRITES_ONCE");
  const char* ending = std::getenv("HANG_WRITES_TO");
  if (!marker || !*marker || !ending || !*ending || access(marker, F_OK) != 0) return false;
  char link[32];
  char path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", file);
  const ssize_t length = readlink(link, path, sizeof path);
  return length > 0 && std::string_view(path, static_cast<std::size_t>(length)).ends_with(ending);
}

/// Each write that hangs adds a line to the marker, so that a script can see that one did.
[[noreturn]] void Hang(const char* marker) {
  const int file = open(marker, O_WRONLY | O_APPEND | O_CLOEXEC);
  if (file >= 0) {
    constexpr char Line[] = "hangs\n";
    OriginalWrite()(file, Line, sizeof Line - 1);
    close(file);
  }
  // A signal handled on this thread ends a pause, not the hang.
  for (;;) pause();
}

}  // namespace

extern "C" ssize_t write(int file, const void* bytes, size_t count) {
  if (Hangs(file)) Hang(std::getenv("HANG_WRITES_ONCE"));
  return OriginalWrite()(file, bytes, count);
}
