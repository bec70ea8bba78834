#pragma once

#include <string>
#include <vector>

namespace playtest {

/// Air beyond this is counted as this.
constexpr int MostAir = 20;

/// How the controls in view lie beside each other, as the picture shows them.
///
/// A control is what a player takes for one thing: a button, a badge, a timer, a tag, a caption, a banner, a bar, an
/// upgrade's arrow, the stars of a cleared stage, the guide's box and its hand. It is measured round the pixels that it
/// draws (`DrawnPixels`), with what lies inside it that is no control of its own. Of a control that takes taps, the
/// pictures inside it that let taps through are lights, as a glow, a burst, a fog or a marker, and no part of it; of
/// one that takes none, as the guide's box and hand, only the ring that the hand's tap sends out is. A control and what
/// lies inside it make no pair, nor do two parts of one button, and an open panel hides what is drawn before it.
struct Crowding {
  /// The pairs of controls whose pixels share a pixel or touch, as "A/B" in the order of their names, each once.
  std::vector<std::string> overlaps;
  /// The fewest pixels that keep two controls apart; `MostAir` when there are more, or no two to keep apart.
  int air = MostAir;
};

/// The controls in view now, drawn at the canvases' present scale.
Crowding MeasureCrowding();

}  // namespace playtest
