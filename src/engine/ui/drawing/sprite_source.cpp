#include "engine/ui/drawing/sprite_source.h"

#include <glm/exponential.hpp>

#include "engine/core/state.h"
#include "engine/ui/drawing/atlas.h"

namespace engine {
namespace {

constexpr int LargestSharedSide = 560;
/// Copies come in so many sizes between one size and its half, so that an image that grows shares a few.
constexpr float SizesPerHalving = 4;

/// The mean of a rectangle of pixels, each counting by how much of it is covered and by its alpha.
Pixel MeanOf(const Picture& picture, Vec2 min, Vec2 max) {
  const Size2 first = min, end = glm::min(Size2(glm::ceil(max)), Size2(picture.Width(), picture.Height()));
  Vec4 sum(0);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Vec2 covered = glm::min(Vec2(x + 1, y + 1), max) - glm::max(Vec2(x, y), min);
      const Pixel pixel = picture.At(x, y);
      sum += Vec4(pixel.r, pixel.g, pixel.b, 1) * (covered.x * covered.y * pixel.a);
    }
  }
  if (sum.a <= 0) return {};
  return ToPixel(Color::FromVec4(Vec4(Vec3(sum) / sum.a, sum.a / ((max.x - min.x) * (max.y - min.y))) / 255.0f));
}

Picture Shrunk(const Picture& picture, Rect area, Size2 size) {
  if (Vec2(size) == area.Size()) return picture.Crop(area.x, area.y, size.x, size.y);
  Picture shrunk(size.x, size.y);
  const Vec2 step = area.Size() / Vec2(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec2 min = area.Min() + Vec2(x, y) * step;
      shrunk.At(x, y) = MeanOf(picture, min, min + step);
    }
  }
  return shrunk;
}

}  // namespace

SpriteSource SourceOf(const std::shared_ptr<Sprite>& sprite, Vec2 scale) {
  const Texture& texture = *sprite->GetTexture();
  const Vec2 steps = glm::floor(-glm::log2(glm::clamp(scale, 0.001f, 1.0f)) * SizesPerHalving + 0.05f);
  const Size2 size = glm::max(glm::round(sprite->Area().Size() * glm::exp2(-steps / SizesPerHalving)), 1.0f);
  if (glm::max(size.x, size.y) > LargestSharedSide) return {&texture, sprite->UvArea()};

  const Atlas::Key key{sprite, std::uint64_t{texture.Revision()} << 32 | size.x << 16 | size.y};
  const auto shrink = [&] { return Atlas::Patch{Shrunk(texture.Pixels(), sprite->Area(), size)}; };
  return {nullptr, State<Atlas>().Find(key, shrink).uv};
}

}  // namespace engine
