/*
 * Draws each frame into an offscreen picture, then shows it in the window or reads it back. The
 * scene goes into renderbuffers, is copied into a texture, passes through the image effects and
 * receives the overlay last. The context and its objects are made at the first use if the
 * constructor did not make them, and each use makes the context current first. Blits and readbacks
 * of render textures share the same caches of textures and programs.
 */
#include "host/gl/gl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <optional>

#include "engine/graphics/frame.h"
#include "host/gl/effect_pass.h"
#include "host/gl/gl_context.h"
#include "host/gl/mesh_pass.h"
#include "host/gl/triangle_pass.h"

namespace host {

using namespace engine;

namespace {

/// A picture that is drawn into and then read.
struct Canvas {
  // Leaves the new texture and framebuffer bound.
  explicit Canvas(Size2 size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  }

  GlTexture texture;
  GlFramebuffer framebuffer;
};

/// What frames of one size are drawn into.
struct Targets {
  Targets(Size2 frameSize, GLint samples) : size(frameSize), picture(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    const auto attach = [&](GLuint storage, GLenum format, GLenum attachment) {
      glBindRenderbuffer(GL_RENDERBUFFER, storage);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    };
    // The format has to match the picture's, because OpenGL ES resolves multisampled colours just
    // between equal formats.
    attach(sceneColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(sceneDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  }

  // Declared before the picture, which is built from it.
  Size2 size;
  GlRenderbuffer sceneColor;
  GlRenderbuffer sceneDepth;
  GlFramebuffer scene;
  Canvas picture;
  /// Takes turns with `picture` while image effects run.
  std::optional<Canvas> spare;
};

// With a multisampled source this also resolves the samples, which requires the same rectangle on
// both sides.
void CopyPixels(GLuint from, GLuint to, Size2 size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// Reads the bound framebuffer, and takes the alpha back out of its colours.
Picture ReadPixels(int width, int height) {
  Picture picture(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  for (Pixel& pixel : picture.Pixels()) {
    // Alpha 0 would divide by zero, and 255 leaves nothing to undo. In between, a channel of 64
    // under alpha 128 becomes (64 * 255 + 64) / 128 = 128.
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
    }
  }
  return picture;
}

}  // namespace

/// The context and all that lives in it. Between calls, depth testing, culling and blending are off.
class GlRenderer::Device {
public:
  Device(SDL_Window* window, Options options) : _context(window), _samples(options.smoothEdges ? 4 : 0) {
    // Colours are expected with their alpha already multiplied in, so the source is added
    // unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Rows of pixels are packed without padding, whatever their width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  }
  // The members delete their OpenGL objects after this body, and that needs this context to be
  // current.
  ~Device() { MakeCurrent(); }

  void MakeCurrent() const { _context.MakeCurrent(); }

  /// Returns the framebuffer that holds the picture, and leaves it bound.
  GLuint Draw(const Frame& frame) {
    const Size2 size = glm::max(Size2(frame.width, frame.height), 1);
    // A new size replaces all the targets, the spare included.
    if (!_targets || _targets->size != size) _targets.emplace(size, _samples);
    Sweep();
    glViewport(0, 0, size.x, size.y);

    DrawScene(frame);
    // Effects sample a texture, and the scene is held in renderbuffers, which shaders cannot read.
    CopyPixels(_targets->scene, _targets->picture.framebuffer, size);
    for (const Material* effect : frame.effects) Apply(*effect);
    DrawOverlay(frame);
    _drawCalls = _meshes.DrawCalls() + frame.worldTriangles.size() + frame.effects.size() + frame.overlay.size();
    return _targets->picture.framebuffer;
  }

  std::size_t DrawCalls() const { return _drawCalls; }

  bool Supports(const Shader& shader) { return _effects.Supports(shader); }

  void Blit(const Texture& source, const RenderTexture& destination, const Material* material) {
    Sweep();
    // The destination is attached before the source is bound, and a destination without pixels is
    // skipped.
    if (Aim(destination)) _effects.Draw(_textures.Bind(&source), material, _textures);
  }

  Picture ReadBack(const RenderTexture& texture) {
    return Aim(texture) ? ReadPixels(texture.Width(), texture.Height()) : Picture(texture.Width(), texture.Height());
  }

private:
  void Sweep() {
    _textures.Sweep();
    _meshes.Sweep();
    _effects.Sweep();
  }

  void DrawScene(const Frame& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, _targets->scene);
    _meshes.Begin(frame);
    glClearColor(frame.background.r, frame.background.g, frame.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Solid meshes come first and fill the depth buffer, so that what blends afterwards is hidden
    // behind them. Faded meshes still write depth. The triangles are tested against it but do not
    // write it, and show both their sides.
    _meshes.Draw(frame.solidMeshes);
    glEnable(GL_BLEND);
    _meshes.Draw(frame.fadedMeshes);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    _triangles.Draw(frame.worldTriangles, frame.viewProjection, _textures);
    // Clearing obeys this mask too: left off, the next frame would keep the old depths.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
  }

  void Apply(const Material& effect) {
    if (!_targets->spare) _targets->spare.emplace(_targets->size);
    // A shader must not read the texture that it draws into. After the swap the spare holds the
    // result so far and is the source, and the picture receives the new result, so the picture is
    // the latest one after any number of effects.
    std::swap(_targets->picture, *_targets->spare);
    glBindFramebuffer(GL_FRAMEBUFFER, _targets->picture.framebuffer);
    _effects.Draw(_targets->spare->texture, &effect, _textures);
  }

  void DrawOverlay(const Frame& frame) {
    const Vec2 size = _targets->size;
    // Binds for reading as well as drawing. The copy from the scene left the scene bound for
    // reading, and Capture reads whatever is bound when Draw returns.
    glBindFramebuffer(GL_FRAMEBUFFER, _targets->picture.framebuffer);
    glEnable(GL_BLEND);
    // Overlay coordinates are pixels from the bottom left: in a frame of 540 by 960, (270, 480) is
    // the centre.
    _triangles.Draw(frame.overlay, glm::ortho(0.0f, size.x, 0.0f, size.y, -1e4f, 1e4f), _textures);
    glDisable(GL_BLEND);
  }

  /// Makes the texture the one that is drawn into and read; false if it has no pixels.
  bool Aim(const RenderTexture& texture) {
    if (texture.Pixels().Pixels().empty()) return false;
    const GLuint name = _textures.Bind(&texture);
    glBindFramebuffer(GL_FRAMEBUFFER, _textureFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    // Draw sets its own viewport for each frame, so this one need not be restored.
    glViewport(0, 0, texture.Width(), texture.Height());
    return true;
  }

  // Comes first, so that the context exists before the members below make their objects and is
  // destroyed after them.
  GlContext _context;
  GLint _samples;
  GlTextures _textures;
  MeshPass _meshes;
  TrianglePass _triangles;
  EffectPass _effects;
  GlFramebuffer _textureFramebuffer;
  std::optional<Targets> _targets;
  std::size_t _drawCalls = 0;
};

GlRenderer::GlRenderer(SDL_Window* window, Options options)
    : _window(window), _options(options), _device(std::make_unique<Device>(window, options)) {}

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() = default;

// False without a window, and while the window is minimized or hidden.
bool GlRenderer::IsShowing() const {
  return _window && !(SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void GlRenderer::Show(const Frame& frame) {
  const GLuint picture = CurrentDevice().Draw(frame);
  if (_window) {
    // Framebuffer 0 is the window's own.
    CopyPixels(picture, 0, {frame.width, frame.height});
    SDL_GL_SwapWindow(_window);
  } else {
    // No swap paces the drawing here, so this waits until the frame is really finished.
    glFinish();
  }
}

Picture GlRenderer::Capture(const Frame& frame) {
  CurrentDevice().Draw(frame);
  return ReadPixels(frame.width, frame.height);
}

bool GlRenderer::Supports(const Shader& shader) { return CurrentDevice().Supports(shader); }

void GlRenderer::Blit(const Texture& source, RenderTexture& destination, const Material* material) {
  CurrentDevice().Blit(source, destination, material);
}

Picture GlRenderer::ReadBack(const RenderTexture& texture) { return CurrentDevice().ReadBack(texture); }

// Asking for the count does not create a device; before there is one, it is 0.
std::size_t GlRenderer::DrawCalls() const { return _device ? _device->DrawCalls() : 0; }

GlRenderer::Device& GlRenderer::CurrentDevice() {
  if (!_device) _device = std::make_unique<Device>(_window, _options);
  // Another context may have become current since the last call.
  _device->MakeCurrent();
  return *_device;
}

}  // namespace host
