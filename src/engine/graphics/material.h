#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/graphics/texture.h"

namespace engine {

/// The program of an image effect: a GLSL ES 3.00 fragment shader in a ".frag" file, without its version and precision
/// lines. It is given `sampler2D _MainTex` and `vec2 uv`, and writes `vec4 result`; colours are premultiplied. It
/// declares a material's properties as uniforms of type float, vec4 or sampler2D.
class Shader final : public Asset, public GpuResource {
public:
  static void Describe(TypeBuilder<Shader>& type);

  Shader() = default;
  explicit Shader(std::string source) : _source(std::move(source)) {}

  const std::string& Source() const { return _source; }
  /// Whether the current host's renderer can run it.
  bool IsSupported() const;

private:
  std::string _source;
};

/// How a mesh's surface looks, or a shader with the values of its properties. A change shows wherever it is used.
class Material final : public Asset {
public:
  using Value = std::variant<float, Vec4, std::shared_ptr<Texture>>;
  using Values = std::map<std::string, Value, std::less<>>;

  static constexpr float DefaultGloss = 0.25f;

  static void Describe(TypeBuilder<Material>& type);

  Material() = default;
  explicit Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {}

  /// Multiplies the colours of a mesh. An alpha below 1 lets what is behind show through.
  Color MainColor() const { return _color; }
  void SetMainColor(Color color) { _color = color; }
  /// From 0, lit by the sun, to 1, showing its colour as it is.
  float Glow() const { return _glow; }
  float Gloss() const { return _gloss; }

  const std::shared_ptr<Shader>& GetShader() const { return _shader; }

  /// A property that the shader does not declare is ignored. No texture is a white one.
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
  void SetColor(std::string_view name, Color value) { Set(name, value.ToVec4()); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { Set(name, std::move(texture)); }
  const Values& Properties() const { return _properties; }

private:
  void Set(std::string_view name, Value value);

  Color _color;
  float _glow = 0;
  float _gloss = DefaultGloss;
  std::shared_ptr<Shader> _shader;
  Values _properties;
};

}  // namespace engine
