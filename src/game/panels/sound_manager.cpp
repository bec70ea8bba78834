/*
 * Loads two saved switches at the start, plays music and effects by them, and writes each change
 * back at once. Until OnStart has run, both switches read as on, whatever was saved.
 */
#include "game/panels/sound_manager.h"

#include "engine/assets/type_builder.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"

namespace Pellmoor {

using namespace engine;

namespace {

constexpr std::string_view MusicKey = "sound_key";
constexpr std::string_view EffectsKey = "soundeffect_key";

// A missing key counts as 1, so both kinds of sound are on in a first run; any value but 1 is off.
bool LoadSwitch(std::string_view key) { return Preferences::GetInt(key, 1) == 1; }

void SaveSwitch(std::string_view key, bool on) {
  Preferences::SetInt(key, on ? 1 : 0);
  Preferences::Save();
}

void StartCrashReporter() {
  CrashReporter& reporter = *Platform().crashReporter;
  reporter.Initialize(Setting<std::string>("crashReporter.applicationId"));
  reporter.EnableExceptionHandler();
}

}  // namespace

void SoundManager::Describe(TypeBuilder<SoundManager>& type) {
  type.Field("audioClips", &SoundManager::_audioClips)
      .Field("bgAudioSource", &SoundManager::_bgAudioSource)
      .Field("audioSourceEffect", &SoundManager::_audioSourceEffect);
}

void SoundManager::OnCreate() { Input::SetMultiTouch(false); }

void SoundManager::OnStart() {
  _isSound = LoadSwitch(MusicKey);
  _isEffectSound = LoadSwitch(EffectsKey);
  // The source must be silent here: play_stop_music does the opposite of what it finds, so music
  // already playing would be stopped and saved as off.
  if (_isSound) play_stop_music();
  StartCrashReporter();
}

void SoundManager::play_effect(AudioType audio) {
  if (!_isEffectSound) return;
  // The enum's value is the clip's index, from UPGRADE at 0 to COINHOLE at 2; a further kind needs
  // a larger array, or at() throws.
  _audioSourceEffect->SetClip(_audioClips.at(static_cast<std::size_t>(audio)));
  _audioSourceEffect->Play();
}

void SoundManager::play_stop_music() {
  _isSound = !_bgAudioSource->IsPlaying();
  _isSound ? _bgAudioSource->Play() : _bgAudioSource->Stop();
  SaveSwitch(MusicKey, _isSound);
}

void SoundManager::play_stop_effect() {
  // An effect already playing runs to its end; only later calls of play_effect are held back.
  _isEffectSound = !_isEffectSound;
  SaveSwitch(EffectsKey, _isEffectSound);
}

void SoundManager::pause_music() {
  if (_bgAudioSource->IsPlaying()) _bgAudioSource->Pause();
}

void SoundManager::change_volume(float volume) { _bgAudioSource->SetVolume(volume); }

}  // namespace Pellmoor
