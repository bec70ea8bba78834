#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine {

class Sprite;
class Texture;

/// Where a sprite is drawn from.
struct SpriteSource {
  /// The atlas when absent.
  const Texture* texture = nullptr;
  Rect uv;
};

/// For a sprite that is drawn at `scale` pixels of the screen to one of its own: a copy in the atlas, shrunk to about
/// that size, or the sprite's own texture when it is too large to share one.
SpriteSource SourceOf(const std::shared_ptr<Sprite>& sprite, Vec2 scale);

}  // namespace engine
