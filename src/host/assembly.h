#pragma once

#include "engine/platform/host.h"

namespace host {

/// Puts the desktop behind the engine's interfaces. `host` comes with its data folder and its device, and with any
/// other part that the caller wants to supply itself; the rest is filled in. Asset roots that it names come before
/// the game's own. Without a renderer or a speaker of its own, it draws and plays nothing.
///
/// Throws, saying why, when the game's assets are not found or the data folder cannot be used.
engine::Host Assemble(engine::Host host);

}  // namespace host
