/*
 * Turns the shown widgets and the texts in the scene into batches of triangles for a frame. Both
 * are gathered in one pass because their pictures share an atlas, and the pass is repeated when
 * the atlas had to be emptied. Widgets are placed in pixels and keep their given order; scene
 * texts are placed in the world and sorted by layer.
 */
#include "engine/ui/drawing/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/text_mesh.h"

namespace engine {
namespace {

/// The power of two for which something drawn at `scale` has its pictures made, so that it keeps them while it pulses.
float StepOf(float scale) { return std::exp2(std::ceil(std::log2(scale / 1.25f))); }

}  // namespace

PlacedMesh PlaceWidget(const ShownWidget& shown, float canvasScale) {
  const Mat4& world = shown.widget->Owner().WorldMatrix();
  // Lengths of the axes do not change when the widget turns, and the longer one decides how fine
  // its pictures must be.
  const float scale = std::max(glm::length(Vec2(world[0])), glm::length(Vec2(world[1])));
  // Between 0.7 and 1.2 times the canvas scale the step stays 1, so a pulsing widget keeps its
  // pictures; at 1.3 it becomes 2.
  const float density = canvasScale * StepOf(std::clamp(scale / canvasScale, 0.5f, 4.0f));
  const GraphicMesh* mesh = shown.widget->MeshToDraw(density);
  if (!mesh) return {};

  const Inherited& inherited = shown.inherited;
  const Vec2 right = Vec2(world[0]) * inherited.squashScale, up = Vec2(world[1]) * inherited.squashScale;
  Vec2 origin = Vec2(world[3]) * inherited.squashScale + inherited.squashOffset;
  // Holds only when the axes drawn match the density, so a turned or resized widget keeps its
  // fractional origin and moves smoothly.
  const bool isOnPixelGrid = std::abs(right.x / density - 1) + std::abs(up.y / density - 1) < 1e-4f;
  if (mesh->snapsToPixels && isOnPixelGrid) origin = glm::round(origin);
  return {mesh, {{origin, 0}, {right, 0}, {up, 0}}, inherited.alpha};
}

void Painter::Paint(std::span<const ShownWidget> widgets, Frame& frame) {
  if (widgets.empty() && TextMesh::Live().empty()) return;
  Atlas& atlas = State<Atlas>();
  const float canvasScale = Canvas::ScaleFactor();
  // The stored scale starts at 0, so the first frame restarts the atlas as well. PaintWidget reads
  // the new value.
  if (std::exchange(_canvasScale, canvasScale) != canvasScale) atlas.Restart(canvasScale);

  atlas.DrawUntilAllFit([&] {
    // Making room voids the texture coordinates gathered so far, so each attempt starts from
    // nothing. The frame is filled only after the last one.
    _overlay.Clear();
    _scene.Clear();
    for (const ShownWidget& shown : widgets) PaintWidget(shown);
    PaintSceneTexts(frame);
  });
  _overlay.AppendTo(frame.overlay);
  _scene.AppendTo(frame.worldTriangles);
}

void Painter::PaintWidget(const ShownWidget& shown) {
  const PlacedMesh placed = PlaceWidget(shown, _canvasScale);
  if (placed.mesh) _overlay.Add(*placed.mesh, placed.placement, placed.alpha);
}

void Painter::PaintSceneTexts(const Frame& frame) {
  std::vector<TextMesh*> texts(TextMesh::Live().begin(), TextMesh::Live().end());
  std::ranges::sort(texts, {}, [](const TextMesh* text) { return std::pair(text->SortingLayer(), text->Serial()); });

  for (TextMesh* text : texts) {
    const Vec3 origin = text->Owner().Position();
    const Vec3 scale = text->Owner().WorldScale();
    const float depth = (frame.viewProjection * Vec4(origin, 1)).w;
    // Pixels to one unit of the text: an up axis that projects to 2 at depth 10, in a frame 1000
    // high, gives 2 / 10 * 1000 / 2 = 100.
    const float density = (frame.viewProjection * Vec4(frame.up * scale.y, 0)).y / depth * frame.height / 2;
    // Leaves out texts at or behind the camera, whose depth is not positive. Being a negation, the
    // test drops NaN as well.
    if (!(depth > 0 && density > 0)) continue;
    _scene.Add(text->MeshToDraw(StepOf(density)), {origin, frame.right * scale.x, frame.up * scale.y}, 1);
  }
}

}  // namespace engine
