/*
 * Tracks playback by the real clock and passes each change on to the speaker, which is never asked
 * for its state. PlayFrom notes a start time, from which IsPlaying and Position work out the rest.
 * `_started` stays set when a clip runs out by itself, so it alone does not mean that sound is
 * playing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_builder.h"
#include "engine/audio/speaker.h"
#include "engine/core/time.h"
#include "engine/platform/host.h"

namespace engine {
namespace {

Speaker::Voice VoiceOf(const AudioSource& source) { return static_cast<Speaker::Voice>(source.Serial()); }

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
      .Property("loop", &AudioSource::IsLooping, &AudioSource::SetLooping)
      .Property("mute", &AudioSource::IsMuted, &AudioSource::SetMuted)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop)
      .Operation("Pause", &AudioSource::Pause);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == _clip) return;
  Stop();
  _clip = std::move(clip);
}

void AudioSource::Play() {
  // A paused position is used once, so the next Play begins at 0. If the source cannot play, the
  // position is kept.
  if (_clip && IsLive()) PlayFrom(std::exchange(_pausedAt, 0));
}

void AudioSource::PlayFrom(double seconds) {
  _started = true;
  // Resuming 3 seconds in at time 10 sets the start to 7, so the elapsed time reads 3 at once.
  _startTime = Time::Real() - seconds;
  Platform().speaker->Play(VoiceOf(*this), {_clip, seconds, _loop, HeardVolume()});
}

void AudioSource::Stop() {
  _pausedAt = 0;
  if (std::exchange(_started, false)) Platform().speaker->Stop(VoiceOf(*this));
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  // Read before Stop and stored after it, because Stop clears `_pausedAt`.
  const double position = Position();
  Stop();
  _pausedAt = position;
}

// `_started` implies a clip: Play requires one, and SetClip stops the source before replacing it.
bool AudioSource::IsPlaying() const { return _started && (_loop || Time::Real() - _startTime < _clip->Length()); }

double AudioSource::Position() const { return std::fmod(Time::Real() - _startTime, _clip->Length()); }

void AudioSource::SetLooping(bool loop) {
  if (loop == _loop) return;
  // Judged under the old setting, or a clip that ran out long ago would come back to life as a
  // loop.
  _started = IsPlaying();
  _loop = loop;
  // Restarting drops the finished rounds. Otherwise a 2-second clip that had looped for 5 seconds
  // would count as over, not as 1 second in.
  if (_started) PlayFrom(Position());
}

void AudioSource::SetMuted(bool muted) {
  _muted = muted;
  if (_started) Platform().speaker->SetVolume(VoiceOf(*this), HeardVolume());
}

void AudioSource::SetVolume(float volume) {
  // The comparison also turns NaN into 0.
  _volume = volume > 0 ? std::min(volume, 1.0f) : 0;
  if (_started) Platform().speaker->SetVolume(VoiceOf(*this), HeardVolume());
}

}  // namespace engine
