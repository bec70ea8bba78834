#pragma once

#include <span>

#include "engine/ui/drawing/triangle_batches.h"
#include "engine/ui/shown_widget.h"

namespace engine {

/// Where a widget's triangles go on the screen, as the painter draws them.
struct PlacedMesh {
  /// Valid until the widget changes.
  const GraphicMesh* mesh = nullptr;
  /// In pixels from the bottom left of the screen.
  TriangleBatches::Placement placement;
  /// What its own colours are multiplied by.
  float alpha = 1;
};

/// What a shown widget draws when the canvases are at `canvasScale`; no mesh when it draws nothing.
PlacedMesh PlaceWidget(const ShownWidget& shown, float canvasScale);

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
