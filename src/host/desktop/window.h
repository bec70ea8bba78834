#pragma once

#include <memory>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {
class Picture;
}

namespace host {

class SdlSubsystem;

/// The game's window: upright like a phone, as large as fits the screen, resizable, and ready for OpenGL.
/// While it exists, SIGINT and SIGTERM arrive as a request to close it.
class Window {
public:
  /// Throws, with one line that says what is missing, when there is no display or no OpenGL.
  Window();
  ~Window();

  SDL_Window* Handle() const { return _window.get(); }

  /// The drawing area. On a dense screen it has more pixels than the window has points.
  engine::Size2 SizeInPixels() const;
  engine::Size2 SizeInPoints() const;
  /// 0 when unknown.
  float Dpi() const;

  void SetIcon(const engine::Picture& icon);
  /// Makes each shown frame wait for so many refreshes of the screen.
  void SetVerticalSyncCount(int count);

private:
  std::unique_ptr<SdlSubsystem> _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  int _verticalSyncCount = -1;
};

}  // namespace host
