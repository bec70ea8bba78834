#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/shown_widget.h"
#include "engine/ui/tapping/tap_router.h"

namespace engine {

class Canvas;

/// The interface of a run: it knows the canvases, keeps them fitted to the screen, and has them drawn and tapped.
/// In a frame without a pointer event that is not drawn, all it does is compare the screen's size.
class Interface {
public:
  Interface();

  /// In pixels, and never less than one.
  static Vec2 ScreenSize();

  void Add(Canvas& canvas);

  /// What can be seen now, from back to front. Valid until the next call.
  std::span<const ShownWidget> Shown();

  TapRouter& Taps() { return _taps; }

  /// The screen has turned from tall to wide or back, and the canvases fit it already.
  Event<> onShapeChanged;

private:
  void FollowScreen();
  void Collect(const RectTransform& rect, Inherited inherited);

  std::vector<Ref<Canvas>> _canvases;
  std::vector<ShownWidget> _shown;
  Vec2 _screen = ScreenSize();
  TapRouter _taps;
  Painter _painter;
};

}  // namespace engine
