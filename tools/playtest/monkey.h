#pragma once

#include "playtest/simulated_game.h"

namespace playtest {

/// Plays for so many seconds with random taps, back keys, focus changes, pauses and long frames, and never confirms
/// the exit. It leaves the game focused and not paused. The same seed gives the same monkey.
void PlayAsMonkey(SimulatedGame& game, double seconds);

}  // namespace playtest
