/*
 * Plays the game on the desktop with all its modules, and turns an escaping std::exception into a
 * message on stderr and a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "app/modules.h"
#include "host/desktop/desktop.h"

int main() {
  try {
    host::PlayOnDesktop(modules::All());
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Pellmoor cannot start. {}\n", error.what());
    return EXIT_FAILURE;
  }
}
