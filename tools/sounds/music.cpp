/*
 * Composes the music as one track of sixteen bars, each a chord and a line of tune. Music walks
 * the bars with a running start time; PlayTune reads the melody from its text, and Accompany
 * derives bass, held notes and a broken chord from the chord. All but the held notes get their
 * time and level through OnEighth, so those parts lag and soften alike.
 */
#include "sounds/music.h"

#include <array>

namespace sounds {
namespace {

// In seconds; a bar thus lasts 2.8 and the sixteen bars 44.8.
constexpr double Eighth = 0.35;
constexpr double BarLength = 8 * Eighth;

const Instrument ThumbPiano{{{1, 1, 0.7}, {2, 0.14, 0.3}, {3, 0.04, 0.15}, {5.4, 0.05, 0.03}}, 0.005, 0.6};
const Instrument Harp{{{1, 1, 0.55}, {2, 0.3, 0.3}, {3, 0.1, 0.18}, {4, 0.03, 0.1}}, 0.008, 0.5};
const Instrument Bass{{{1, 1, 0.9}, {2, 0.4, 0.5}, {3, 0.12, 0.25}}, 0.015, 0.3};
const Instrument Breath{{{1, 1, 9}, {1.003, 0.6, 9}, {2, 0.12, 9}}, 0.9, 1.1};

struct Chord {
  std::string_view bass;
  // From low to high, which makes the Harp's figure in Accompany climb and fall back.
  std::array<std::string_view, 4> notes;
};

constexpr Chord C{"C3", {"G3", "C4", "E4", "G4"}};
constexpr Chord Dm{"D3", {"A3", "C4", "D4", "F4"}};
constexpr Chord Em{"E2", {"G3", "B3", "E4", "G4"}};
constexpr Chord F{"F2", {"A3", "C4", "F4", "A4"}};
constexpr Chord G{"G2", {"G3", "B3", "D4", "G4"}};
constexpr Chord Am{"A2", {"A3", "C4", "E4", "G4"}};

struct Bar {
  Chord chord;
  /// Eight eighths of three letters each.
  std::string_view tune;
};

// clang-format off
constexpr std::array Bars{
    Bar{C,  "E5 .. G5 E5 D5 .. C5 .."}, Bar{Em, "B4 .. D5 E5 G5 .. .. .."},
    Bar{F,  "A5 .. G5 F5 E5 .. C5 .."}, Bar{C,  "D5 E5 G4 .. .. .. .. .."},
    Bar{Am, "E5 .. A5 G5 E5 .. C5 .."}, Bar{Em, "B4 .. G4 B4 E5 .. .. .."},
    Bar{F,  "F5 .. E5 C5 A4 .. C5 .."}, Bar{G,  "D5 .. .. .. .. .. .. .."},
    Bar{F,  ".. .. A5 .. C6 .. A5 .."}, Bar{G,  "G5 .. .. D5 B4 .. .. .."},
    Bar{Em, ".. .. G5 .. B5 .. G5 .."}, Bar{Am, "E5 .. .. C5 A4 .. .. .."},
    Bar{Dm, "D5 .. F5 E5 D5 .. A4 .."}, Bar{F,  "C5 .. F5 .. A5 .. .. .."},
    Bar{G,  "G5 .. .. E5 D5 .. B4 .."}, Bar{G,  "D5 .. .. .. .. .. .. .."},
};
// clang-format on

/// Every second eighth comes a little late and a little softer, as a hand would play it.
Note OnEighth(std::string_view pitch, double barStart, int eighth, double length, double level) {
  // With a bar start of 0, eighth 3 sounds at 3.1 * 0.35 = 1.085 s, not 1.05, and a level of 0.8
  // drops to 0.624.
  const bool offBeat = eighth % 2 == 1;
  return {pitch, barStart + (eighth + (offBeat ? 0.1 : 0)) * Eighth, length, level * (offBeat ? 0.78 : 1)};
}

void PlayTune(Track& track, std::string_view tune, double barStart) {
  for (int eighth = 0; eighth < 8; ++eighth) {
    const std::string_view pitch = tune.substr(3 * eighth, 2);
    // Two dots start no note. They do not shorten the one before either, whose 2 seconds span more
    // than five eighths.
    if (pitch != "..") track.Play(ThumbPiano, OnEighth(pitch, barStart, eighth, 2, 0.8));
  }
}

void Accompany(Track& track, const Chord& chord, double barStart) {
  track.Play(Bass, OnEighth(chord.bass, barStart, 0, 5 * Eighth, 0.5));
  // Eighth 5 is an off-beat, so this note comes 0.035 s late and its level drops to 0.273.
  track.Play(Bass, OnEighth(chord.bass, barStart, 5, 3 * Eighth, 0.35));
  // Lasts 0.6 s into the next bar, so the held notes of neighbouring bars overlap.
  for (const int voice : {1, 2}) track.Play(Breath, {chord.notes[voice], barStart, BarLength + 0.6, 0.07});

  // The Harp fills eighths 1 to 6, for C with G3 C4 E4 G4 E4 C4, and starts nothing on 0 and 7.
  int eighth = 1;
  for (const int voice : {0, 1, 2, 3, 2, 1}) {
    track.Play(Harp, OnEighth(chord.notes[voice], barStart, eighth++, 1.4, 0.26));
  }
}

}  // namespace

Track Music() {
  // The last bar's held notes run past this length, to about 45.49 s, so the music depends on how
  // Track treats what lies beyond its end.
  Track track(Bars.size() * BarLength);
  // The loop opens just ahead of its first beat, where it is quiet.
  double barStart = Eighth / 4;
  for (const Bar& bar : Bars) {
    PlayTune(track, bar.tune, barStart);
    Accompany(track, bar.chord, barStart);
    barStart += BarLength;
  }
  track.AddRoom(0.11);
  return track;
}

}  // namespace sounds
