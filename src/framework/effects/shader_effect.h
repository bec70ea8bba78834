#pragma once

#include <optional>

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"

namespace Tovrin {

/// An image effect that draws through a material of its own, made from its shader as it is created. Without a shader
/// the picture stays as it is. Places on the screen are shares of it, from the bottom left.
class ShaderEffect : public engine::ImageEffect {
public:
  static void Describe(engine::TypeBuilder<ShaderEffect>& type);

  const engine::Material* OnRenderImage() final;

  std::shared_ptr<engine::Shader> shader;
  /// From 0, where the effect changes nothing, to 1.
  float Progress = 0;

protected:
  void OnCreate() override { _material.emplace(shader); }

  /// Copies the fields into the material, for each frame that is drawn.
  virtual void SetProperties(engine::Material& material) = 0;

  std::optional<engine::Material> _material;
};

}  // namespace Tovrin
