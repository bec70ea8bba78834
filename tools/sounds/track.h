#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sounds {

inline constexpr int SampleRate = 24'000;

/// One sine wave of an instrument's tone.
struct Partial {
  /// Its frequency, as a multiple of the note's.
  double ratio;
  double level;
  /// The seconds in which it falls to about a third.
  double decay;
};

struct Instrument {
  std::vector<Partial> partials;
  /// The seconds in which a note swells from silence, and those in which it dies away at its end.
  double attack;
  double release;
  /// A note starts this many semitones flat and slides into tune, as a bubble does.
  double slide = 0;
};

struct Note {
  /// Such as "C4", "F#5".
  std::string_view pitch;
  double start;
  double length;
  double level = 1;
};

/// A sound in the making. What reaches past its end comes round to its start, so a loop has no seam.
class Track {
public:
  explicit Track(double seconds) : _samples(static_cast<std::size_t>(seconds * SampleRate)) {}

  void Play(const Instrument& instrument, const Note& note);

  /// Adds the echoes of a small, soft room; `level` is that of the first.
  void AddRoom(double level);

  /// The bytes of a WAV file in which the loudest sample is `peak` of full scale.
  std::string ToWav(double peak) const;

private:
  std::vector<double> _samples;
};

}  // namespace sounds
