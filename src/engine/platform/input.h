#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// What a finger or the mouse did, at a position in pixels from the screen's bottom left corner.
struct PointerEvent {
  enum class Kind { Press, Move, Release };

  Kind kind = Kind::Move;
  Vec2 position{};
  /// Tells fingers apart; the mouse is 0.
  int finger = 0;
};

/// A piece of typed text, or a key that edits text.
struct TextEvent {
  enum class Kind { Insert, Backspace, Delete, Left, Right, Home, End, Submit };

  Kind kind = Kind::Insert;
  std::string text;
};

/// What the player did since the previous frame. The host pushes it in between frames, and it can be read during
/// exactly the next one.
class Input {
public:
  static void Push(PointerEvent event);
  static void Push(TextEvent event);
  static void PushBack();

  static const std::vector<PointerEvent>& PointerEvents();
  static const std::vector<TextEvent>& TextEvents();
  static bool BackPressed();
  /// Where the pointer was last seen.
  static Vec2 PointerPosition();

  /// With multi-touch off, other fingers are ignored while one is down.
  static void SetMultiTouch(bool enabled);

private:
  friend class Runtime;
  static void BeginFrame();
};

}  // namespace engine
