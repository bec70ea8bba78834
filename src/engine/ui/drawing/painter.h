#pragma once

#include <span>

#include "engine/ui/drawing/triangle_batches.h"
#include "engine/ui/shown_widget.h"

namespace engine {

/// Adds the interface, and the texts that stand in the 3D scene, to the frames that are drawn.
class Painter {
public:
  /// `widgets` go from back to front. What the frame gains is valid until the next call.
  void Paint(std::span<const ShownWidget> widgets, Frame& frame);

private:
  void PaintWidget(const ShownWidget& shown);
  void PaintSceneTexts(const Frame& frame);

  TriangleBatches _overlay;
  TriangleBatches _scene;
  /// The scale of the canvases for which the atlas was filled; 0 before the first frame.
  float _canvasScale = 0;
};

}  // namespace engine
