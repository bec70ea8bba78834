#pragma once

#include "playtest/simulated_game.h"

namespace playtest {

/// Runs until the game has loaded its save. Then, and in every later frame of this run just before it is saved, prints
/// a line of the time and of what the player has earned, as KEY=VALUE by the names of the saved values.
void StartJournal(SimulatedGame& game);

}  // namespace playtest
