/*
 * Mixes clips of differing rates into one stream of samples. Callers merely edit the list of
 * channels, while the device's thread moves positions and gains and removes what has finished. One
 * mutex guards the list for both sides.
 */
#include "host/desktop/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"

namespace host {
namespace {

/// From full volume to silence in 8 ms.
constexpr float GainStep = 1 / (0.008f * Mixer::SampleRate);

}  // namespace

void Mixer::Play(Voice voice, Sound sound) {
  const std::scoped_lock lock(_mutex);
  // The voice's previous sound fades out under the new one instead of ending at once.
  FadeOut(voice);
  const double position = sound.fromSeconds * sound.clip->SampleRate();
  _channels.push_back({voice, std::move(sound), position});
}

void Mixer::SetVolume(Voice voice, float volume) {
  const std::scoped_lock lock(_mutex);
  for (Channel& channel : _channels) {
    if (channel.voice == voice) channel.sound.volume = volume;
  }
}

void Mixer::Stop(Voice voice) {
  const std::scoped_lock lock(_mutex);
  FadeOut(voice);
}

// What has not been heard yet is simply dropped, so the list stays short even if the device stops fetching.
void Mixer::FadeOut(Voice voice) {
  std::erase_if(_channels, [voice](const Channel& channel) { return channel.voice == voice && channel.gain == 0; });
  for (Channel& channel : _channels) {
    if (channel.voice != voice) continue;
    // Without a voice, later calls for that voice cannot raise this channel's volume again.
    channel.voice.reset();
    channel.sound.volume = 0;
  }
}

void Mixer::Mix(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  const std::scoped_lock lock(_mutex);
  for (Channel& channel : _channels) channel.AddTo(output);
  std::erase_if(_channels,
                [](const Channel& channel) { return channel.ended || (!channel.voice && channel.gain == 0); });
  for (float& sample : output) sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::Channel::AddTo(std::span<float> output) {
  const std::vector<std::int16_t>& samples = sound.clip->Samples();
  const auto length = static_cast<double>(samples.size());
  // A clip at 24,000 Hz advances by half a sample for each output sample.
  const double step = static_cast<double>(sound.clip->SampleRate()) / SampleRate;
  for (float& sum : output) {
    if (position >= length) {
      // An empty clip ends here even if it loops, which keeps a zero length away from fmod.
      ended = !sound.loop || samples.empty();
      if (ended) return;
      position = std::fmod(position, length);
    }
    const auto index = static_cast<std::size_t>(position);
    const float here = samples[index];
    const float next = index + 1 < samples.size() ? samples[index + 1] : sound.loop ? samples.front() : 0;
    // The step is 1/384, so a full fade takes 384 samples. The last step lands on exactly 0, which
    // the tests for a silent channel rely on.
    gain += std::clamp(sound.volume - gain, -GainStep, GainStep);
    sum += gain * (here + (next - here) * static_cast<float>(position - static_cast<double>(index))) / 32768;
    position += step;
  }
}

}  // namespace host
