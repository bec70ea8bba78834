#pragma once

#include <optional>

#include "engine/graphics/material.h"
#include "host/gl/gl_objects.h"
#include "host/gl/gl_textures.h"

namespace host {

/// Fills the bound framebuffer with a texture, seen through a material's shader.
class EffectPass {
public:
  bool Supports(const engine::Shader& shader) { return _shaders[shader].program.has_value(); }
  /// Makes a plain copy when there is no material, or none with a shader that compiles.
  void Draw(GLuint source, const engine::Material* material, GlTextures& textures);
  void Sweep() { _shaders.Sweep(); }

private:
  struct ShaderCopy {
    explicit ShaderCopy(const engine::Shader& shader);

    std::optional<GlProgram> program;
  };

  engine::Shader _copy{"void main() { result = texture(_MainTex, uv); }"};
  GlVertexArray _noAttributes;
  GlCache<ShaderCopy> _shaders;
};

}  // namespace host
