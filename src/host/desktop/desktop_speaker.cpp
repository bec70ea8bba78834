/*
 * Connects the mixer to SDL: the device calls back from its own thread for samples, and the mixer
 * writes them straight into the device's buffer. If SDL's audio or the device does not start, the
 * caller gets a silent speaker.
 */
#include "host/desktop/desktop_speaker.h"

#include "host/desktop/mixer.h"
#include "host/desktop/sdl_subsystem.h"

namespace host {
namespace {

class DesktopSpeaker final : public Mixer {
public:
  DesktopSpeaker() {
    const SDL_AudioSpec format{
        .freq = SampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = 2048, .callback = Fill, .userdata = this};
    if (_audio.HasStarted()) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (IsOpen()) SDL_PauseAudioDevice(_device, 0);
  }

  ~DesktopSpeaker() override {
    // Closing waits for a running callback, so this must happen before the base class loses the
    // channels and mutex.
    if (IsOpen()) SDL_CloseAudioDevice(_device);
  }

  bool IsOpen() const { return _device != 0; }

private:
  static void Fill(void* speaker, Uint8* bytes, int size) {
    static_cast<DesktopSpeaker*>(speaker)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  }

  SdlSubsystem _audio{SDL_INIT_AUDIO};
  SDL_AudioDeviceID _device = 0;
};

}  // namespace

std::shared_ptr<engine::Speaker> OpenSpeaker() {
  auto speaker = std::make_shared<DesktopSpeaker>();
  if (speaker->IsOpen()) return speaker;
  return std::make_shared<engine::SilentSpeaker>();
}

}  // namespace host
