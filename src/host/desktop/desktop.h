#pragma once

#include <vector>

#include "engine/assets/module.h"

namespace host {

/// Opens the window and plays a game of these modules in it until it is closed, interrupted or quits by itself, all of
/// which are a normal quit. A minimised window plays on and draws nothing.
/// Throws, with one line that says what is missing, when the game cannot start.
void PlayOnDesktop(const std::vector<engine::Module>& modules);

}  // namespace host
