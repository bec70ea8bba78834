#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A colour in four bytes, as pictures and vertices hold it.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Channels outside 0 to 1 are clamped.
inline Pixel ToPixel(Color color) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for each vertex.
  const auto byte = [](float value) { return static_cast<std::uint8_t>(glm::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

inline Color ToColor(Pixel pixel) { return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f}; }

/// The colour with red, green and blue multiplied by its alpha, as the renderer blends it.
inline Pixel Premultiplied(Color color) {
  return ToPixel({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

/// An image in memory. Pixel (0, 0) is the bottom left one, and alpha is not premultiplied.
class Picture {
public:
  Picture() = default;
  /// Throws std::invalid_argument for a negative size.
  Picture(int width, int height, Pixel fill = {});

  /// Reads a PNG or JPEG file's bytes; nothing when they are neither, or hold more than 4096 x 4096 pixels.
  static std::optional<Picture> Decode(std::span<const std::uint8_t> bytes);
  static std::optional<Picture> Decode(std::string_view bytes);
  /// The size that such a file says it has, without the work of decoding it.
  static std::optional<Size2> SizeIn(std::span<const std::uint8_t> bytes);
  /// The bytes of a PNG file; none for a picture without pixels.
  std::vector<std::uint8_t> EncodePng() const;

  int Width() const { return _width; }
  int Height() const { return _height; }

  /// The position is not checked.
  Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
  const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

  /// Row by row, from the bottom.
  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }

  /// A copy of a rectangle. Throws std::out_of_range unless it lies inside the picture.
  Picture Crop(int x, int y, int width, int height) const;
  /// Overwrites the rectangle whose bottom left corner is (x, y). Throws std::out_of_range unless `patch` fits there.
  void Paste(int x, int y, const Picture& patch);

  bool operator==(const Picture&) const = default;

private:
  void RequireInside(int x, int y, int width, int height) const;

  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
};

}  // namespace engine
