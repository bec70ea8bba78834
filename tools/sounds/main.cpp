// Synthesises the game's sounds into a folder. The effects are in the key of the music, and all of them together stay
// below full scale.

#include <fstream>
#include <iostream>

#include "sounds/music.h"

namespace sounds {
namespace {

/// Four wooden notes that climb. They are quick, because the next delivery cuts them off.
Track Upgrade() {
  const Instrument marimba{{{1, 1, 0.16}, {2, 0.12, 0.08}, {4, 0.16, 0.025}}, 0.003, 0.2, 0.5};
  Track track(0.7);
  track.Play(marimba, {"C5", 0, 0.35, 0.85});
  track.Play(marimba, {"E5", 0.035, 0.35, 0.75});
  track.Play(marimba, {"G5", 0.07, 0.35, 0.8});
  track.Play(marimba, {"C6", 0.105, 0.53, 1});
  return track;
}

/// A few coins that land on a heap.
Track Coin() {
  const Instrument metal{{{1, 1, 0.13}, {1.006, 0.4, 0.2}, {2.76, 0.14, 0.04}}, 0.002, 0.2};
  Track track(0.75);
  track.Play(metal, {"G6", 0, 0.3, 0.6});
  track.Play(metal, {"E6", 0.06, 0.3, 0.7});
  track.Play(metal, {"A6", 0.13, 0.3, 0.55});
  track.Play(metal, {"C7", 0.21, 0.53, 0.6});
  return track;
}

/// One round drop. It is heard all day, so it is low, short and has next to no overtones.
Track Deliver() {
  const Instrument drop{{{1, 1, 0.032}, {2, 0.06, 0.015}}, 0.008, 0.05, 7};
  Track track(0.13);
  track.Play(drop, {"G5", 0, 0.125});
  return track;
}

bool Save(const Track& track, double peak, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  if (file << track.ToWav(peak) << std::flush) return true;
  std::cerr << "Cannot write " << path << '\n';
  return false;
}

}  // namespace
}  // namespace sounds

int main(int argumentCount, char** arguments) {
  using namespace sounds;
  if (argumentCount != 2) {
    std::cerr << "usage: make_sounds FOLDER\n";
    return 2;
  }
  const std::string folder = arguments[1];
  const bool saved = Save(Upgrade(), 0.4, folder + "/upgrade.wav") && Save(Coin(), 0.28, folder + "/coin.wav") &&
                     Save(Deliver(), 0.13, folder + "/deliver.wav") && Save(Music(), 0.3, folder + "/music.wav");
  return saved ? 0 : 1;
}
