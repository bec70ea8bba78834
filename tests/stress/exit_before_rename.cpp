// Loaded before the C library into the driver, it ends the process just before a file is renamed onto a path that
// ends in $EXIT_BEFORE_RENAME_TO, as a kill at that moment would. Without that variable it changes nothing.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const auto original = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  const char* target = std::getenv("EXIT_BEFORE_RENAME_TO");
  if (target && *target && std::string_view(to).ends_with(target)) _exit(9);
  return original(from, to);
}
