#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A sound in memory: one channel of 16-bit samples. It loads from a ".wav" file of that kind.
class AudioClip final : public Asset {
public:
  static void Describe(TypeBuilder<AudioClip>& type);

  AudioClip(std::vector<std::int16_t> samples, int sampleRate)
      : _samples(std::move(samples)), _sampleRate(sampleRate) {}

  /// Throws, saying what is wrong, for anything but a whole WAV file of 16-bit mono PCM.
  static std::shared_ptr<AudioClip> FromWav(std::string_view bytes);

  const std::vector<std::int16_t>& Samples() const { return _samples; }
  int SampleRate() const { return _sampleRate; }
  /// In seconds.
  double Length() const { return static_cast<double>(_samples.size()) / _sampleRate; }

private:
  std::vector<std::int16_t> _samples;
  int _sampleRate;
};

}  // namespace engine
