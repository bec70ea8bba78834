#pragma once

#include <string_view>

#include "playtest/simulated_game.h"

namespace playtest {

/// Carries out one line of a script, as docs/playtest.md describes them. Throws, saying why, when it fails.
void RunLine(SimulatedGame& game, std::string_view line);

}  // namespace playtest
