/*
 * Brings a texture's copy up to date at the moment it is bound. `GlTextures::Bind` picks the
 * texture, or the white one when it is null or has no pixels, and the cached copy then compares
 * revision numbers. Only strips that hold newer rows are premultiplied and sent, after which the
 * mipmaps are built again.
 */
#include "host/gl/gl_textures.h"

#include <algorithm>
#include <vector>

namespace host {

using namespace engine;

namespace {

/// Down to an eighth. Below that the pictures of an atlas would run into each other.
constexpr GLint SmallestMipmap = 3;

// Adding 127 before the division rounds to the nearest step: a channel of 200 at alpha 128 gives
// 25727 / 255, which is 100.
Pixel Premultiply(Pixel pixel) {
  const auto scaled = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

GLuint GlTextures::Bind(const Texture* texture) {
  const Texture& source = texture && !texture->Pixels().Pixels().empty() ? *texture : _white;
  return _copies[source].Bind(source);
}

GlTextures::Copy::Copy(const Texture& texture) {
  const Texture::Sampling sampling = texture.GetSampling();
  glBindTexture(GL_TEXTURE_2D, _name);
  SetSampling(sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, sampling.mipmaps ? SmallestMipmap : 0);
}

GLuint GlTextures::Copy::Bind(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, _name);
  if (_revision == texture.Revision()) return _name;

  if (const Size2 size(texture.Width(), texture.Height()); size != _size) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    _size = size;
  }
  UploadChangedRows(texture);
  if (texture.GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // Recorded last, because `UploadChangedRows` compares the rows with the revision of the previous
  // upload.
  _revision = texture.Revision();
  return _name;
}

void GlTextures::Copy::UploadChangedRows(const Texture& texture) {
  constexpr int RowsAtOnce = 32;
  std::vector<Pixel> strip(static_cast<std::size_t>(_size.x) * RowsAtOnce);
  for (int y = 0; y < _size.y; y += RowsAtOnce) {
    const int rows = std::min(RowsAtOnce, _size.y - y);
    // A strip is sent whole when its newest row is newer than the copy. A height of 70 makes
    // strips of 32, 32 and 6 rows.
    if (std::ranges::max(texture.RowRevisions().subspan(y, rows)) <= _revision) continue;
    const Pixel* first = &texture.Pixels().At(0, y);
    std::transform(first, first + static_cast<std::size_t>(_size.x) * rows, strip.begin(), Premultiply);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, _size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
  }
}

}  // namespace host
