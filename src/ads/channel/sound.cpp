#include "ads/channel/sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/state.h"
#include "engine/scene/scenes.h"

using namespace engine;

namespace Zeko::Extend {
namespace {

struct Silenced {
  std::vector<Ref<AudioSource>> audioSources;
};

}  // namespace

void Sound::SoundMute() {
  for (AudioSource* source : Scenes::FindAll<AudioSource>()) {
    if (source->IsMuted()) continue;
    source->SetMuted(true);
    State<Silenced>().audioSources.emplace_back(source);
  }
}

void Sound::SoundOpen() {
  for (const Ref<AudioSource>& source : std::exchange(State<Silenced>().audioSources, {})) {
    if (source) source->SetMuted(false);
  }
}

}  // namespace Zeko::Extend
