#pragma once

#include "playtest/simulated_game.h"

namespace playtest {

/// Lets the bot play a new game until every biome is complete, and prints how long everything took.
/// Fails when the game is not paced as docs/content.md says; with advertisements, only when something is too slow.
void MeasurePacing(SimulatedGame& game, bool watchesAds);

}  // namespace playtest
