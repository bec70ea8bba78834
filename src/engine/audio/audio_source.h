#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time through the host's speaker, and stops when it ceases to be live. It keeps its place by the
/// run's real clock, so it answers the same with and without a sound device, at any time scale.
class AudioSource final : public Component {
public:
  static void Describe(TypeBuilder<AudioSource>& type);

  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  /// Another clip stops the source.
  void SetClip(std::shared_ptr<AudioClip> clip);

  /// From the start, cutting off what it was playing, or from where it was paused.
  /// Without a clip, or on a source that is not live, it does nothing.
  void Play();
  void Stop();
  void Pause();
  /// A muted source plays on unheard.
  bool IsPlaying() const;

  bool IsLooping() const { return _loop; }
  void SetLooping(bool loop);
  bool IsMuted() const { return _muted; }
  void SetMuted(bool muted);
  float Volume() const { return _volume; }
  /// Kept between 0 and 1.
  void SetVolume(float volume);

private:
  void OnDisable() override { Stop(); }

  /// Seconds into the clip, while it plays.
  double Position() const;
  void PlayFrom(double seconds);
  float HeardVolume() const { return _muted ? 0 : _volume; }

  std::shared_ptr<AudioClip> _clip;
  /// The real time at which the clip was, or would have been, at its start.
  double _startTime = 0;
  double _pausedAt = 0;
  float _volume = 1;
  bool _started = false;
  bool _loop = false;
  bool _muted = false;
};

}  // namespace engine
