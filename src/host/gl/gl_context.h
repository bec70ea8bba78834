#pragma once

#include <memory>

struct SDL_Window;

namespace host {

/// An OpenGL ES 3.0 context, on a window or without one.
class GlContext {
public:
  /// Call before making the window, with `SDL_WINDOW_OPENGL`, that a context is to draw on.
  static void PrepareWindow();

  /// Draws on `window`, which must outlive it; with none it needs no display.
  /// Throws std::runtime_error, with one line that says what is missing.
  explicit GlContext(SDL_Window* window);

  void MakeCurrent() const;

private:
  class HiddenWindow;

  std::shared_ptr<HiddenWindow> _hidden;
  SDL_Window* _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace host
