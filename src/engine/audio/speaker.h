#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

/// Makes sounds heard. Each voice plays one sound at a time, and the game never waits for it or asks it anything.
class Speaker {
public:
  enum class Voice : std::uint32_t {};

  struct Sound {
    std::shared_ptr<const AudioClip> clip;
    double fromSeconds = 0;
    bool loop = false;
    /// From 0 to 1.
    float volume = 1;
  };

  virtual ~Speaker() = default;

  /// In place of what the voice was playing.
  virtual void Play(Voice voice, Sound sound) = 0;
  /// These two do nothing to a voice that is silent.
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
};

/// The speaker of a machine that has none.
class SilentSpeaker final : public Speaker {
public:
  void Play(Voice, Sound) override {}
  void SetVolume(Voice, float) override {}
  void Stop(Voice) override {}
};

}  // namespace engine
