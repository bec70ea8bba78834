#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/platform/input.h"

union SDL_Event;

namespace host {

class Window;

/// Tells the engine what happens to the window. The left mouse button is a finger, Escape is the back key, and closing
/// the window is a request to quit.
class WindowEvents {
public:
  WindowEvents(const Window& window, engine::Runtime& runtime) : _window(window), _runtime(runtime) {}

  /// Passes on everything since the last call. Called between frames.
  void Deliver();

private:
  using PointerKind = engine::PointerEvent::Kind;

  void Deliver(const SDL_Event& event);
  void PushMouse(PointerKind kind, int x, int y) const;
  void PushFinger(PointerKind kind, const SDL_Event& event);
  /// `share` runs from 0 to 1 across the window, from its top left corner.
  void PushPointer(PointerKind kind, engine::Vec2 share, int finger) const;

  const Window& _window;
  engine::Runtime& _runtime;
  /// The system's number for each finger that is down, or none; a finger's place here is its number in the engine.
  std::vector<std::optional<std::int64_t>> _fingers;
};

}  // namespace host
