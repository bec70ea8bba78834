#pragma once

#include "playtest/simulated_game.h"

namespace playtest {

/// Lets the bot play for so many hours, and prints for each eighth of them the most that the game held of everything
/// that could pile up. Fails when one of those is still growing in the last quarter.
void Soak(SimulatedGame& game, double hours, bool watchesAds);

}  // namespace playtest
