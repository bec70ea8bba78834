#pragma once

#include <cstdint>

#include "engine/graphics/texture.h"
#include "host/gl/gl_objects.h"

namespace host {

/// The graphics card's premultiplied copies of the engine's textures.
class GlTextures {
public:
  /// The texture's copy, brought up to date and bound to the active unit. No texture is a white one.
  GLuint Bind(const engine::Texture* texture);
  void Sweep() { _copies.Sweep(); }

private:
  class Copy {
  public:
    explicit Copy(const engine::Texture& texture);
    GLuint Bind(const engine::Texture& texture);

  private:
    void UploadChangedRows(const engine::Texture& texture);

    GlTexture _name;
    engine::Size2 _size{0};
    std::uint32_t _revision = 0;
  };

  engine::Texture _white{engine::Picture(1, 1, {255, 255, 255, 255}), {.mipmaps = false}};
  GlCache<Copy> _copies;
};

}  // namespace host
