/*
 * Builds a looping piece of sound by summing sine waves into one buffer of mono samples, then
 * writes it out as 16-bit WAV bytes. Notes and echoes are added to what the buffer already holds,
 * at indices taken modulo its length, so tails wrap to the start. Room echoes are made from the
 * buffer as it stands, so notes played after them stay dry. Levels are free until export, which
 * scales the whole.
 */
#include "sounds/track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sounds {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double SlideSeconds = 0.018;

// Takes a capital letter, an optional '#' and a one-digit octave. A letter's place in the string
// is its semitone above C: "A4" gives 12 * 4 + 9 = 57, hence 440 Hz.
double Frequency(std::string_view pitch) {
  const auto letter = static_cast<double>(std::string_view("C D EF G A B").find(pitch.front()));
  const double semitonesAboveC0 = 12 * (pitch.back() - '0') + letter + (pitch[1] == '#' ? 1 : 0);
  return 440 * std::exp2((semitonesAboveC0 - 57) / 12);
}

/// From 0 to 1 without a corner, which would be heard as a click.
double Swell(double progress) { return progress >= 1 ? 1 : (1 - std::cos(Pi * progress)) / 2; }

/// The loop with its highs taken off. It is gone through twice, so that its start already follows from its end.
std::vector<double> Muffled(const std::vector<double>& loop) {
  std::vector<double> muffled(loop.size());
  double level = 0;
  for (std::size_t index = 0; index < 2 * loop.size(); ++index) {
    muffled[index % loop.size()] = level += 0.35 * (loop[index % loop.size()] - level);
  }
  return muffled;
}

// Lowest byte first, as WAV requires; a negative sample cast to unsigned keeps its two's
// complement low bytes.
void Append(std::string& bytes, std::uint32_t value, int size) {
  for (int byte = 0; byte < size; ++byte) bytes.push_back(static_cast<char>(value >> (8 * byte)));
}

}  // namespace

void Track::Play(const Instrument& instrument, const Note& note) {
  const auto first = static_cast<std::size_t>(note.start * SampleRate);
  const double frequency = Frequency(note.pitch);
  double phase = 0;
  for (std::size_t index = 0; index < note.length * SampleRate; ++index) {
    const double time = static_cast<double>(index) / SampleRate;
    double tone = 0;
    for (const auto& [ratio, level, decay] : instrument.partials) {
      // By ten decays a partial is down to e^-10, about 0.00005, so its sine is skipped.
      if (time < 10 * decay) tone += level * std::exp(-time / decay) * std::sin(ratio * phase);
    }
    const double envelope = Swell(time / instrument.attack) * Swell((note.length - time) / instrument.release);
    _samples[(first + index) % _samples.size()] += note.level * envelope * tone;

    const double flatness =
        instrument.slide == 0 ? 1 : std::exp2(-instrument.slide / 12 * std::exp(-time / SlideSeconds));
    // Phase is accumulated because the frequency changes during a slide; computing it from time
    // would bend the pitch wrongly.
    phase += 2 * Pi * frequency * flatness / SampleRate;
  }
}

void Track::AddRoom(double level) {
  constexpr int Echoes = 40;
  // A copy, so that echoes written below are not themselves echoed.
  const std::vector<double> muffled = Muffled(_samples);
  for (int echo = 1; echo <= Echoes; ++echo) {
    // Uneven gaps and signs keep the echoes from ringing at a pitch of their own.
    const double scatter = std::fmod(echo * echo * std::numbers::phi, 1);
    // The first echo: scatter 0.618, delay 1.618 * 0.031 = 0.050 s.
    const double delay = (echo + scatter) * 0.031;
    const double gain = level * std::exp(-delay / 0.45) * (echo % 3 == 0 ? -1 : 1);
    const auto offset = static_cast<std::size_t>(delay * SampleRate);
    for (std::size_t index = 0; index < muffled.size(); ++index) {
      _samples[(index + offset) % _samples.size()] += gain * muffled[index];
    }
  }
}

std::string Track::ToWav(double peak) const {
  const auto dataSize = static_cast<std::uint32_t>(2 * _samples.size());
  std::string wav = "RIFF";
  // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data header.
  Append(wav, 36 + dataSize, 4);
  wav += "WAVEfmt ";
  Append(wav, 16, 4);
  Append(wav, 1, 2);  // PCM
  Append(wav, 1, 2);  // channels
  Append(wav, SampleRate, 4);
  Append(wav, 2 * SampleRate, 4);  // bytes a second
  Append(wav, 2, 2);               // bytes a sample
  Append(wav, 16, 2);              // bits a sample
  wav += "data";
  Append(wav, dataSize, 4);

  const auto [lowest, highest] = std::ranges::minmax(_samples);
  const double gain = peak * 32767 / std::max(-lowest, highest);
  for (const double sample : _samples) Append(wav, static_cast<std::uint32_t>(std::lround(sample * gain)), 2);
  return wav;
}

}  // namespace sounds
