/*
 * Converts between PNG or JPEG bytes and pixels, and copies rectangles between pictures. The stb
 * libraries start at the top row and a picture at the bottom one, so both decoding and encoding
 * reverse the rows. Decode goes through SizeIn before it unpacks anything, and Crop and Paste
 * share one bounds check that comes before any copying.
 */
#include "engine/graphics/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

/// A small file can claim a size that would fill the memory.
constexpr std::int64_t MostPixels = 4096 * 4096;

bool IsPngOrJpeg(std::span<const std::uint8_t> bytes) {
  const bool isPng = bytes.size() > 4 && std::memcmp(bytes.data(), "\x89PNG", 4) == 0;
  const bool isJpeg = bytes.size() > 2 && bytes[0] == 0xff && bytes[1] == 0xd8;
  // stb takes the length as an int, so this limit keeps the casts in Decode and SizeIn exact.
  return (isPng || isJpeg) && bytes.size() <= INT_MAX;
}

}  // namespace

Picture::Picture(int width, int height, Pixel fill) : _width(width), _height(height) {
  // Comes before the cast below, which would turn -1 into a huge count.
  if (width < 0 || height < 0) throw std::invalid_argument("A picture cannot have a negative size");
  _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

std::optional<Picture> Picture::Decode(std::span<const std::uint8_t> bytes) {
  if (!SizeIn(bytes)) return std::nullopt;

  int width = 0, height = 0, channels = 0;
  // Asking for `sizeof(Pixel)` channels gives four bytes a pixel whatever the file holds; a JPEG
  // gets full alpha.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, sizeof(Pixel)),
      stbi_image_free);
  if (!decoded) return std::nullopt;

  Picture picture(width, height);
  const std::size_t rowBytes = width * sizeof(Pixel);
  // In a picture 3 high, decoded row 0 goes to row 2.
  for (int y = 0; y < height; ++y) std::memcpy(&picture.At(0, height - 1 - y), decoded.get() + y * rowBytes, rowBytes);
  return picture;
}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  return Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<Size2> Picture::SizeIn(std::span<const std::uint8_t> bytes) {
  Size2 size(0);
  const bool isRead = IsPngOrJpeg(bytes) &&
                      stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr);
  // The product is limited, not each side: 8192 x 2048 passes. It is taken in 64 bits because two
  // large sides would overflow an int.
  return isRead && std::int64_t{size.x} * size.y <= MostPixels ? std::optional(size) : std::nullopt;
}

std::vector<std::uint8_t> Picture::EncodePng() const {
  std::vector<std::uint8_t> bytes;
  if (_pixels.empty()) return bytes;

  std::vector<Pixel> fromTop;
  fromTop.reserve(_pixels.size());
  for (int y = _height - 1; y >= 0; --y) fromTop.insert(fromTop.end(), &At(0, y), &At(0, y) + _width);

  // Captures nothing, so it converts to the plain function pointer that stb wants; the vector
  // travels as the context.
  const auto append = [](void* context, void* data, int size) {
    auto& file = *static_cast<std::vector<std::uint8_t>*>(context);
    file.insert(file.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
  };
  // A stride of 0 tells stb that the rows lie without gaps.
  stbi_write_png_to_func(append, &bytes, _width, _height, sizeof(Pixel), fromTop.data(), 0);
  return bytes;
}

Picture Picture::Crop(int x, int y, int width, int height) const {
  RequireInside(x, y, width, height);
  Picture part(width, height);
  for (int row = 0; row < height && width > 0; ++row) std::copy_n(&At(x, y + row), width, &part.At(0, row));
  return part;
}

void Picture::Paste(int x, int y, const Picture& patch) {
  RequireInside(x, y, patch._width, patch._height);
  // An empty patch may lie at the very edge, where there is no pixel to take the address of.
  if (patch._pixels.empty()) return;
  for (int row = 0; row < patch._height; ++row) std::copy_n(&patch.At(0, row), patch._width, &At(x, y + row));
}

void Picture::RequireInside(int x, int y, int width, int height) const {
  // Subtracting cannot overflow once x and y are known not to be negative, whereas `x + width`
  // could.
  if (x < 0 || y < 0 || width < 0 || height < 0 || width > _width - x || height > _height - y) {
    throw std::out_of_range("The rectangle does not lie inside the picture");
  }
}

}  // namespace engine
