/*
 * Turns the bytes of a WAV file into an AudioClip, or throws std::runtime_error with the reason.
 * FromWav checks the 12-byte file header, then searches the chunks behind it twice from the front,
 * so format and samples may come in either order.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include "engine/assets/type_builder.h"

namespace engine {
namespace {

constexpr std::size_t ChunkHeaderSize = 8;

// The caller makes sure that `at + size` lies within `bytes`; nothing is checked here.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t index = 0; index < size; ++index) {
    value |= std::uint32_t{static_cast<unsigned char>(bytes[at + index])} << (8 * index);
  }
  return value;
}

std::string_view FindChunk(std::string_view chunks, std::string_view name) {
  while (chunks.size() >= ChunkHeaderSize) {
    const std::size_t size = LittleEndian(chunks, 4, 4);
    // The loop condition keeps this subtraction from wrapping. A chunk that claims more bytes than
    // remain ends the search, even under the right name.
    if (size > chunks.size() - ChunkHeaderSize) break;
    if (chunks.starts_with(name)) return chunks.substr(ChunkHeaderSize, size);
    // Chunks are padded to an even length: one of 5 bytes advances by 8 + 5 + 1 = 14. The limit
    // covers a last chunk without its padding.
    chunks.remove_prefix(std::min(ChunkHeaderSize + size + size % 2, chunks.size()));
  }
  throw std::runtime_error("the WAV file is cut short");
}

int ReadSampleRate(std::string_view format) {
  constexpr std::uint32_t Pcm = 1, HighestRate = 384'000;
  if (format.size() < 16 || LittleEndian(format, 0, 2) != Pcm || LittleEndian(format, 2, 2) != 1 ||
      LittleEndian(format, 14, 2) != 16) {
    throw std::runtime_error("the sound is not 16-bit mono PCM");
  }
  const std::uint32_t rate = LittleEndian(format, 4, 4);
  if (rate == 0 || rate > HighestRate) throw std::runtime_error("the sound has no usable sample rate");
  return static_cast<int>(rate);
}

}  // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
  type.Loader(".wav", [](const std::string&, std::string bytes) { return FromWav(bytes); });
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes) {
  if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
    throw std::runtime_error("this is not a WAV file");
  }
  const int sampleRate = ReadSampleRate(FindChunk(bytes.substr(12), "fmt "));
  const std::string_view data = FindChunk(bytes.substr(12), "data");
  // At least one sample keeps Length() above zero, which AudioSource::Position divides by.
  if (data.size() < 2) throw std::runtime_error("the sound is empty");

  // An odd last byte is dropped: 7 bytes make 3 samples.
  std::vector<std::int16_t> samples(data.size() / 2);
  for (std::size_t index = 0; index < samples.size(); ++index) {
    samples[index] = static_cast<std::int16_t>(LittleEndian(data, 2 * index, 2));
  }
  return std::make_shared<AudioClip>(std::move(samples), sampleRate);
}

}  // namespace engine
