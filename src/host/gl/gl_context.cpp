#include "host/gl/gl_context.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {
namespace {

std::runtime_error NoOpenGl() {
  return std::runtime_error(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
}

/// A software renderer keeps its pictures on the heap, and allocates and frees megabytes more for each frame. Left to
/// the C library, all that is faulted in four kilobytes at a time, over and over, which takes longer than the drawing.
/// So the heap gets room for it in huge pages, which cost nothing until they are touched, and keeps what is freed.
void PrepareHeap() {
#ifdef __GLIBC__
  constexpr std::size_t Room = 64 << 20, HugePage = 2 << 20;
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, Room + Room / 2);
  void* room = std::aligned_alloc(HugePage, Room);
  if (room) madvise(room, Room, MADV_HUGEPAGE);
  std::free(room);
  // What does not fit, such as a larger window's pictures, goes back to the system when it is freed.
  mallopt(M_MMAP_MAX, 1024);
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

/// The driver's libraries are unloaded with the last context, and lose the tables that they allocated for the whole
/// process: a leak each time OpenGL is started again.
void KeepLibrariesLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

/// What SDL needs in order to make a context, where there is no window to show.
class GlContext::HiddenWindow {
public:
  HiddenWindow() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (status != 0) throw NoOpenGl();

    PrepareWindow();
    _window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  }
  HiddenWindow(const HiddenWindow&) = delete;
  HiddenWindow& operator=(const HiddenWindow&) = delete;

  ~HiddenWindow() {
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* Get() const { return _window; }

private:
  SDL_Window* _window = nullptr;
};

void GlContext::PrepareWindow() {
  PrepareHeap();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // The window only ever receives finished pictures.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

GlContext::GlContext(SDL_Window* window)
    : _hidden(window ? nullptr : std::make_shared<HiddenWindow>()),
      _window(window ? window : _hidden->Get()),
      _context(_window ? SDL_GL_CreateContext(_window) : nullptr, SDL_GL_DeleteContext) {
  if (!_context) throw NoOpenGl();
  KeepLibrariesLoaded();
}

void GlContext::MakeCurrent() const { SDL_GL_MakeCurrent(_window, _context.get()); }

}  // namespace host
