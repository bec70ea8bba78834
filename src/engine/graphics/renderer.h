#pragma once

#include "engine/graphics/picture.h"

namespace engine {

struct Frame;
class Material;
class RenderTexture;
class Shader;
class Texture;

/// The host's means of drawing. It knows nothing of scenes: it is handed a description of each frame.
class Renderer {
public:
  virtual ~Renderer() = default;

  /// False while nobody would see a frame; none is put together then.
  virtual bool IsShowing() const = 0;
  /// Draws the frame and shows it.
  virtual void Show(const Frame& frame) = 0;
  /// Draws the frame and returns its pixels, whether or not frames are being shown.
  virtual Picture Capture(const Frame& frame) = 0;

  /// Whether the shader compiles here. Why it does not is logged, once.
  virtual bool Supports(const Shader& shader) = 0;
  /// Fills `destination` with `source`, through the material's shader if there is one that is supported.
  /// The two must be different textures.
  virtual void Blit(const Texture& source, RenderTexture& destination, const Material* material) = 0;
  /// What was last drawn into the texture; transparent black before that.
  virtual Picture ReadBack(const RenderTexture& texture) = 0;
};

/// The renderer of a host without a screen: it accepts everything, and all its pictures are transparent black.
class NullRenderer final : public Renderer {
public:
  bool IsShowing() const override { return false; }
  void Show(const Frame&) override {}
  Picture Capture(const Frame& frame) override;
  bool Supports(const Shader&) override { return true; }
  void Blit(const Texture&, RenderTexture&, const Material*) override {}
  Picture ReadBack(const RenderTexture& texture) override;
};

}  // namespace engine
