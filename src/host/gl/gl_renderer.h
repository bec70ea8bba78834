#pragma once

#include <memory>

#include "engine/graphics/renderer.h"

struct SDL_Window;

namespace host {

/// Draws with OpenGL ES 3.0, on a window or off screen.
class GlRenderer final : public engine::Renderer {
public:
  struct Options {
    /// Four samples to a pixel in the 3D picture.
    bool smoothEdges = true;
  };

  /// Shows frames on `window`, which was made after `GlContext::PrepareWindow` and outlives the renderer. Nothing is
  /// shown while it is minimised. Throws std::runtime_error, with one line that says what is missing.
  GlRenderer(SDL_Window* window, Options options);
  /// Shows nothing and needs no display. OpenGL is started, or found missing, by the first call that draws.
  GlRenderer();
  ~GlRenderer() override;

  bool IsShowing() const override;
  /// Without a window the frame is drawn to its end and then dropped.
  void Show(const engine::Frame& frame) override;
  engine::Picture Capture(const engine::Frame& frame) override;
  bool Supports(const engine::Shader& shader) override;
  void Blit(const engine::Texture& source, engine::RenderTexture& destination,
            const engine::Material* material) override;
  engine::Picture ReadBack(const engine::RenderTexture& texture) override;

  /// How many the last frame took.
  std::size_t DrawCalls() const;

private:
  class Device;

  Device& CurrentDevice();

  SDL_Window* _window = nullptr;
  Options _options;
  std::unique_ptr<Device> _device;
};

}  // namespace host
