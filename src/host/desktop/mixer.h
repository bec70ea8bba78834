#pragma once

#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/speaker.h"

namespace host {

/// Adds up the voices into one channel, for a sound device that fetches it from a thread of its own.
/// Every start, stop and change of volume is spread over a few milliseconds, so that none of them clicks.
class Mixer : public engine::Speaker {
public:
  static constexpr int SampleRate = 48'000;

  void Play(Voice voice, Sound sound) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;

  /// Fills `output` with the next samples, between -1 and 1.
  void Mix(std::span<float> output);

private:
  struct Channel {
    /// Empty once the sound is stopped or cut off, and only fades out.
    std::optional<Voice> voice;
    Sound sound;
    /// In the clip's samples.
    double position = 0;
    float gain = 0;
    bool ended = false;

    void AddTo(std::span<float> output);
  };

  void FadeOut(Voice voice);

  std::mutex _mutex;
  std::vector<Channel> _channels;
};

}  // namespace host
