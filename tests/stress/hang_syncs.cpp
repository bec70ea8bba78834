// Loaded before the C library into the game, it stands in for a disk that stops answering: while the file named by
// $HANG_SYNCS_ONCE exists, every fsync and fdatasync sleeps, and once it is removed they go on. It also counts the
// frames drawn, into the file named by $COUNT_FRAMES_INTO, so that a script can see from outside whether the game goes
// on. Without those variables it changes nothing.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

template <typename Function>
Function Original(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// Each sync that hangs adds a line to the file, so that a script can wait for the first.
void HangOnceAsked() {
  const char* marker = std::getenv("HANG_SYNCS_ONCE");
  if (!marker || !*marker) return;
  const int file = open(marker, O_WRONLY | O_APPEND | O_CLOEXEC);
  if (file < 0) return;
  constexpr char Line[] = "hangs\n";
  write(file, Line, sizeof Line - 1);
  close(file);
  // A signal handled on this thread ends a sleep, not the hang.
  while (access(marker, F_OK) == 0) usleep(20'000);
}

}  // namespace

extern "C" int fsync(int file) {
  static const auto original = Original<int (*)(int)>("fsync");
  HangOnceAsked();
  return original(file);
}

extern "C" int fdatasync(int file) {
  static const auto original = Original<int (*)(int)>("fdatasync");
  HangOnceAsked();
  return original(file);
}

/// Only the window's thread draws, so the count needs no lock.
extern "C" void SDL_GL_SwapWindow(void* window) {
  static const auto original = Original<void (*)(void*)>("SDL_GL_SwapWindow");
  static const int counter = [] {
    const char* path = std::getenv("COUNT_FRAMES_INTO");
    return path && *path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
  }();
  static unsigned long frames = 0;
  original(window);
  if (counter < 0) return;
  char text[24];
  const int length = std::snprintf(text, sizeof text, "%lu\n", ++frames);
  // The count only grows, so each one overwrites the last whole.
  pwrite(counter, text, static_cast<std::size_t>(length), 0);
}
