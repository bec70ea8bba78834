#pragma once

#include "engine/ui/graphic.h"
#include "game/guide/content_info.h"

namespace engine {
class Canvas;
}

namespace Guider {

/// The dark layer of the tutorial spotlight: a graphic over the whole of its targets' canvas, with a hole at each.
/// Its mesh is a grid along the edges of the holes, so it is meant for a handful of them.
class GuideMask final : public engine::Graphic {
public:
  /// Whether the holes are worked out anew in every frame. Otherwise only a change of the screen's size moves them.
  bool isAutoRefresh() const { return _isAutoRefresh; }
  void SetAutoRefresh(bool autoRefresh);

  /// Adds the holes and lifts the contents, which stay where they are on the screen. Hides at once when it has neither
  /// target nor content, or when the first of them is outside any canvas.
  GuideMask& ShowGuide(const Rectangles& targets, const std::vector<ContentInfo>& guideContents,
                       const Rectangles& appendTargets, bool autoRefresh);

  /// Puts back the contents that still exist, and destroys the mask's object.
  void HideGuide();

  /// Only the targets let taps through.
  bool StopsTapAt(engine::Vec2 screenPoint) const override;

protected:
  void OnCreate() override;
  void OnFrame() override;
  void BuildMesh(engine::GraphicMesh& mesh, float density) override;

private:
  bool AttachToScreen();
  engine::Canvas* FindRootCanvas() const;
  void RefreshGrid();
  bool IsInHole(engine::Vec2 point) const;

  bool _isAutoRefresh = false;
  std::vector<ContentInfo> _guideContents;
  Rectangles _targets;
  Rectangles _appendTargets;

  /// The holes, the targets' first, and the grid's points row by row from the bottom; both in the mask's own space.
  std::vector<engine::Rect> _bounds;
  std::vector<std::vector<engine::Vec2>> _posList;
  /// The mask's rectangle when the grid was worked out.
  engine::Rect _gridRect;
};

}  // namespace Guider
