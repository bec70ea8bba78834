/*
 * Starts SDL's video, opens an upright window prepared for OpenGL ES and answers questions about
 * its size. The hints come before the video starts, and the OpenGL attributes before the window is
 * made, because SDL reads them at those moments.
 */
#include "host/desktop/window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/graphics/picture.h"
#include "host/desktop/sdl_subsystem.h"
#include "host/desktop/x11_errors.h"
#include "host/gl/gl_context.h"

using namespace engine;

namespace host {
namespace {

constexpr Size2 Shape{9, 16};
constexpr Size2 SmallestSize{180, 240};

bool IsSet(const char* variable) {
  // A variable that is set but empty counts as not set.
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
std::unique_ptr<SdlSubsystem> StartVideo() {
  // SDL tries the drivers in this order, so X11 is preferred even in a Wayland session.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Otherwise each touch would also arrive as a mouse event and be counted twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SurviveX11Errors();
  auto video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
  if (!video->HasStarted()) throw std::runtime_error(std::string("There is no display to open: ") + SDL_GetError());
  return video;
}

/// Leaves room for the title bar, and is a whole multiple of the shape.
Size2 SizeThatFits() {
  // These bounds stand in when SDL cannot tell the real ones.
  SDL_Rect room{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &room);
  // With 1920 by 1080 usable, the height allows 972 / 16 = 60 units and the width 213, which gives
  // 540 by 960.
  return glm::max(Shape * std::min(room.w / Shape.x, room.h * 9 / 10 / Shape.y), SmallestSize);
}

SDL_Window* OpenWindow() {
  GlContext::PrepareWindow();
  const Size2 size = SizeThatFits();
  SDL_Window* window = SDL_CreateWindow("Pellmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(std::string("No window for OpenGL ES 3.0 can be opened: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
  return window;
}

}  // namespace

// Members are destroyed in reverse order, so the window goes before the video that it depends on.
Window::Window() : _video(StartVideo()), _window(OpenWindow(), SDL_DestroyWindow) {}

Window::~Window() = default;

Size2 Window::SizeInPixels() const {
  Size2 size;
  SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
  // At least 1 each way, so that callers can divide by the size.
  return glm::max(size, 1);
}

Size2 Window::SizeInPoints() const {
  Size2 size;
  SDL_GetWindowSize(Handle(), &size.x, &size.y);
  return glm::max(size, 1);
}

float Window::Dpi() const {
  float dpi = 0;
  return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(Handle()), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

void Window::SetIcon(const Picture& icon) {
  std::vector<Pixel> fromTheTop;
  // The picture's first row is its lowest, while SDL expects the top row first.
  for (int y = icon.Height() - 1; y >= 0; --y) {
    fromTheTop.insert(fromTheTop.end(), &icon.At(0, y), &icon.At(0, y) + icon.Width());
  }
  // The surface borrows the vector's memory, so the vector must outlive it.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(fromTheTop.data(), icon.Width(), icon.Height(), 32, 4 * icon.Width(),
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(Handle(), surface.get());
}

void Window::SetVerticalSyncCount(int count) {
  // Needs a current context when the count changes; an unchanged count does not reach SDL.
  if (std::exchange(_verticalSyncCount, count) != count) SDL_GL_SetSwapInterval(count);
}

}  // namespace host
