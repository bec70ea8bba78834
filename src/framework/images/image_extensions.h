#pragma once

#include "engine/graphics/texture.h"
#include "framework/images/rescale_mode.h"

/// Operations on the pixels of textures and sprites. A null texture or sprite gives null.
namespace Tovrin::Tools::Extensions::ImageExtensions {

using TexturePointer = std::shared_ptr<engine::Texture>;
using SpritePointer = std::shared_ptr<engine::Sprite>;

inline constexpr engine::Vec2 PIVOT{0.5f, 0.5f};

/// Gives the texture itself, with the new size and blank: its pixels are not resampled.
TexturePointer Rescale(const TexturePointer& texture, int width, int height, RESCALE_MODE mode);
/// Rescales the sprite's texture, and gives a new sprite of its bottom left `width` by `height` pixels. Throws
/// std::out_of_range when FIT has left the texture smaller than that.
SpritePointer Rescale(const SpritePointer& sprite, int width, int height, RESCALE_MODE mode);

/// The bytes of a PNG file. Throws std::runtime_error for a texture without pixels.
std::vector<std::uint8_t> GetBytes(const engine::Texture& texture);
/// Null when the bytes are no image.
TexturePointer LoadTexture(std::span<const std::uint8_t> bytes);

/// The sprite's own texture when the sprite is as wide as that, else a copy of its rectangle. A failure is logged and
/// gives null. The engine keeps no texture compressed, so `canDecompress` never matters.
TexturePointer GetSpecificTexture(const SpritePointer& sprite, bool canDecompress = true);

/// A plain copy of a texture, of a rectangle of it, or of a sprite's. Throws std::out_of_range for a rectangle that
/// does not lie inside.
TexturePointer DecompressTexture2D(const TexturePointer& texture);
TexturePointer DecompressTexture2D(const TexturePointer& texture, engine::Rect rect);
TexturePointer DecompressTexture2D(const SpritePointer& sprite);
TexturePointer DecompressFullTexture2D(const SpritePointer& sprite);
/// A plain copy of what was drawn into the render texture.
TexturePointer GetTexture2D(const std::shared_ptr<engine::RenderTexture>& renderTexture);

/// A copy with red, green and blue multiplied by the colour's. A failure is logged and gives the texture itself.
TexturePointer Colorize(const TexturePointer& texture, engine::Color color);

}  // namespace Tovrin::Tools::Extensions::ImageExtensions
