#include "framework/images/image_extensions.h"

#include <stdexcept>

#include "engine/graphics/renderer.h"
#include "engine/platform/host.h"

using namespace engine;

namespace Tovrin::Tools::Extensions::ImageExtensions {
namespace {

Picture PixelsOf(const Texture& texture) {
  const auto* drawnInto = dynamic_cast<const RenderTexture*>(&texture);
  return drawnInto ? Platform().renderer->ReadBack(*drawnInto) : texture.Pixels();
}

}  // namespace

TexturePointer Rescale(const TexturePointer& texture, int width, int height, RESCALE_MODE mode) {
  if (!texture || texture->Pixels().Pixels().empty()) return texture;
  // In whole numbers, so that the side which decides the scale comes out exact.
  const int64_t widthShare = int64_t{width} * texture->Height();
  const int64_t heightShare = int64_t{height} * texture->Width();
  const int64_t share =
      mode == RESCALE_MODE::FIT ? std::min(widthShare, heightShare) : std::max(widthShare, heightShare);
  texture->SetPixels(Picture(static_cast<int>(share / texture->Height()), static_cast<int>(share / texture->Width())));
  return texture;
}

SpritePointer Rescale(const SpritePointer& sprite, int width, int height, RESCALE_MODE mode) {
  if (!sprite) return nullptr;
  const Rect area{0, 0, static_cast<float>(width), static_cast<float>(height)};
  return std::make_shared<Sprite>(Rescale(sprite->GetTexture(), width, height, mode), area, PIVOT);
}

std::vector<std::uint8_t> GetBytes(const Texture& texture) {
  std::vector<std::uint8_t> bytes = PixelsOf(texture).EncodePng();
  if (bytes.empty()) throw std::runtime_error("Problem with image. Go to the Console to get details.");
  return bytes;
}

TexturePointer LoadTexture(std::span<const std::uint8_t> bytes) {
  std::optional<Picture> picture = Picture::Decode(bytes);
  return picture ? std::make_shared<Texture>(*std::move(picture)) : nullptr;
}

TexturePointer GetSpecificTexture(const SpritePointer& sprite, bool /*canDecompress*/) {
  if (!sprite || !sprite->GetTexture()) return nullptr;
  if (sprite->Area().width == static_cast<float>(sprite->GetTexture()->Width())) return sprite->GetTexture();
  TexturePointer copy;
  Guarded([&] { copy = DecompressTexture2D(sprite); });
  return copy;
}

TexturePointer DecompressTexture2D(const TexturePointer& texture) {
  return texture ? std::make_shared<Texture>(PixelsOf(*texture)) : nullptr;
}

TexturePointer DecompressTexture2D(const TexturePointer& texture, Rect rect) {
  if (!texture) return nullptr;
  const glm::ivec4 whole(rect.x, rect.y, rect.width, rect.height);
  return std::make_shared<Texture>(PixelsOf(*texture).Crop(whole[0], whole[1], whole[2], whole[3]));
}

TexturePointer DecompressTexture2D(const SpritePointer& sprite) {
  return sprite ? DecompressTexture2D(sprite->GetTexture(), sprite->Area()) : nullptr;
}

TexturePointer DecompressFullTexture2D(const SpritePointer& sprite) {
  return sprite ? DecompressTexture2D(sprite->GetTexture()) : nullptr;
}

TexturePointer GetTexture2D(const std::shared_ptr<RenderTexture>& renderTexture) {
  return DecompressTexture2D(TexturePointer(renderTexture));
}

TexturePointer Colorize(const TexturePointer& texture, Color color) {
  if (!texture) return nullptr;
  TexturePointer result = texture;
  Guarded([&] {
    Picture picture = PixelsOf(*texture);
    const Vec4 tint(color.r, color.g, color.b, 1);
    for (Pixel& pixel : picture.Pixels()) pixel = ToPixel(Color::FromVec4(ToColor(pixel).ToVec4() * tint));
    result = std::make_shared<Texture>(std::move(picture));
  });
  return result;
}

}  // namespace Tovrin::Tools::Extensions::ImageExtensions
