/*
 * Draws one texture over the whole viewport through a material's shader or a plain copy. Programs
 * are compiled on first use and cached, including the failures, so a broken shader is not compiled
 * and logged again on each draw.
 */
#include "host/gl/effect_pass.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace host {

using namespace engine;

namespace {

// Needs no vertex data: indices 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), in the
// order of a triangle strip.
constexpr std::string_view VertexShader = R"(
out vec2 uv;

void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view FragmentStart = "uniform sampler2D _MainTex;\nin vec2 uv;\nout vec4 result;\n#line 1\n";

void SetProperties(const GlProgram& program, const Material& material, GlTextures& textures) {
  GLint unit = 0;
  for (const auto& [name, value] : material.Properties()) {
    const GLint location = program.Uniform(name.c_str());
    if (const float* number = std::get_if<float>(&value)) {
      glUniform1f(location, *number);
    } else if (const Vec4* vector = std::get_if<Vec4>(&value)) {
      glUniform4fv(location, 1, &vector->x);
    } else {
      // Counting starts at unit 1, because unit 0 belongs to the source texture.
      glActiveTexture(GL_TEXTURE0 + ++unit);
      textures.Bind(std::get<std::shared_ptr<Texture>>(value).get());
      glUniform1i(location, unit);
    }
  }
  // Draw binds the source to the active unit, and _MainTex reads unit 0 unless it is set
  // otherwise.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace

EffectPass::ShaderCopy::ShaderCopy(const Shader& shader) {
  try {
    program.emplace(VertexShader, std::string(FragmentStart) + shader.Source());
  } catch (const std::runtime_error& error) {
    Log::Error("The shader \"" + shader.Name() + "\" does not compile: " + error.what());
  }
}

void EffectPass::Draw(GLuint source, const Material* material, GlTextures& textures) {
  const bool usable = material && material->GetShader() && Supports(*material->GetShader());
  const GlProgram& program = *_shaders[usable ? *material->GetShader() : _copy].program;
  program.Use();
  if (usable) SetProperties(program, *material, textures);
  glBindTexture(GL_TEXTURE_2D, source);
  glBindVertexArray(_noAttributes);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace host
