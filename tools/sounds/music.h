#pragma once

#include "sounds/track.h"

namespace sounds {

/// Sixteen unhurried bars in C major: a thumb piano over a harp, a soft bass and held chords.
Track Music();

}  // namespace sounds
