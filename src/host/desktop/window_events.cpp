/*
 * Drains SDL's queue and turns its events into the engine's input, focus changes and quit
 * requests. Mouse and touch positions both become shares of the window and then pixels counted
 * from the bottom left. Pointer 0 is the mouse, and touches are numbered from 1 by their place in
 * a list that is kept between calls.
 */
#include "host/desktop/window_events.h"

#include <SDL.h>

#include <algorithm>

#include "host/desktop/window.h"

using namespace engine;

namespace host {
namespace {

constexpr std::pair<SDL_Keycode, TextEvent::Kind> EditingKeys[]{
    {SDLK_BACKSPACE, TextEvent::Kind::Backspace}, {SDLK_DELETE, TextEvent::Kind::Delete},
    {SDLK_LEFT, TextEvent::Kind::Left},           {SDLK_RIGHT, TextEvent::Kind::Right},
    {SDLK_HOME, TextEvent::Kind::Home},           {SDLK_END, TextEvent::Kind::End},
    {SDLK_RETURN, TextEvent::Kind::Submit},       {SDLK_KP_ENTER, TextEvent::Kind::Submit},
};

void PushKey(const SDL_KeyboardEvent& key) {
  // Holding the key down goes back just once, whereas the editing keys below do repeat.
  if ((key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) && !key.repeat) Input::PushBack();
  for (const auto& [code, kind] : EditingKeys) {
    if (key.keysym.sym == code) Input::Push(TextEvent{kind});
  }
}

}  // namespace

void WindowEvents::Deliver() {
  for (SDL_Event event; SDL_PollEvent(&event);) Deliver(event);
}

void WindowEvents::Deliver(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return _runtime.RequestQuit();
    case SDL_KEYDOWN: return PushKey(event.key);
    case SDL_TEXTINPUT: return Input::Push(TextEvent{TextEvent::Kind::Insert, event.text.text});
    case SDL_MOUSEMOTION: return PushMouse(PointerKind::Move, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN: return PushFinger(PointerKind::Press, event);
    case SDL_FINGERMOTION: return PushFinger(PointerKind::Move, event);
    case SDL_FINGERUP: return PushFinger(PointerKind::Release, event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return PushMouse(event.button.state == SDL_PRESSED ? PointerKind::Press : PointerKind::Release, event.button.x,
                       event.button.y);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _runtime.SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _runtime.SetFocus(false);
  }
}

void WindowEvents::PushMouse(PointerKind kind, int x, int y) const {
  // Half a point is added to aim at the middle of the point: in a window 540 wide, x = 0 becomes
  // 0.5 / 540.
  PushPointer(kind, (Vec2(x, y) + 0.5f) / Vec2(_window.SizeInPoints()), 0);
}

void WindowEvents::PushFinger(PointerKind kind, const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A touchpad reports fingers too, but it moves the mouse.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

  // A finger keeps its place while it is down. A new one takes the first free place, or a new
  // place at the end. If fingers 7 and 9 hold places 0 and 1 and 7 lifts, the next finger gets
  // place 0, which is pointer 1.
  auto place = std::ranges::find(_fingers, std::optional(touch.fingerId));
  if (place == _fingers.end()) place = std::ranges::find(_fingers, std::optional<std::int64_t>());
  if (place == _fingers.end()) place = _fingers.emplace(place);
  *place = kind == PointerKind::Release ? std::nullopt : std::optional(touch.fingerId);
  PushPointer(kind, {touch.x, touch.y}, 1 + static_cast<int>(place - _fingers.begin()));
}

void WindowEvents::PushPointer(PointerKind kind, Vec2 share, int finger) const {
  // Shares bridge points and pixels. The y axis is flipped: a share of 0.25 from the top of 960
  // pixels becomes 720 from the bottom.
  Input::Push(PointerEvent{kind, Vec2(share.x, 1 - share.y) * Vec2(_window.SizeInPixels()), finger});
}

}  // namespace host
