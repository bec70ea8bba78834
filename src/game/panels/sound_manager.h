#pragma once

#include <array>

#include "game/common/instance.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Pellmoor {

/// An upgrade was bought; a bonus was paid or asked for; a delivery reached the nest.
enum class AudioType { UPGRADE, GETCOIN, COINHOLE };

/// The music and the sound effects, each under a switch that is saved. Being there from the scene's start, it also
/// turns multi-touch off and starts the crash reporter.
class SoundManager final : public engine::Component, public LookedUp<SoundManager> {
public:
  static void Describe(engine::TypeBuilder<SoundManager>& type);

  /// Cuts off the effect that is playing. Does nothing while effects are off.
  void play_effect(AudioType audio);

  /// Each flips its switch and saves it.
  void play_stop_music();
  void play_stop_effect();

  void pause_music();
  void change_volume(float volume);

  bool isSound() const { return _isSound; }
  bool isEffectSound() const { return _isEffectSound; }

private:
  void OnCreate() override;
  void OnStart() override;

  bool _isSound = true;
  bool _isEffectSound = true;
  std::array<std::shared_ptr<engine::AudioClip>, 3> _audioClips;
  engine::Ref<engine::AudioSource> _bgAudioSource;
  engine::Ref<engine::AudioSource> _audioSourceEffect;
};

}  // namespace Pellmoor
