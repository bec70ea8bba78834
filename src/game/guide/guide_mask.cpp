/*
 * Draws the dark layer as a grid of cells with the holes left out, and decides which taps it
 * stops. ShowGuide stores the rectangles, attaches the mask to the root canvas, measures the grid
 * and then lifts the contents; HideGuide undoes this and destroys the mask. RefreshGrid prepares
 * the points and hole boxes from which BuildMesh makes the triangles.
 */
#include "game/guide/guide_mask.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "game/guide/guide_manager.h"

namespace Guider {

using namespace engine;

namespace {

void AppendPresent(Rectangles& kept, const Rectangles& given) {
  std::ranges::copy_if(given, std::back_inserter(kept), [](const auto& rect) { return static_cast<bool>(rect); });
}

/// Keeps the size too, which a rectangle that stretches would otherwise take from its new parent.
void MoveUnder(SceneObject* parent, RectTransform& rect) {
  const Vec2 size = rect.Size();
  rect.Owner().SetParent(parent, Keep::World);
  rect.SetSize(size);
}

void PutBack(const ContentInfo& content) {
  // The content may have been destroyed while the guide was up.
  if (!content.me) return;
  try {
    MoveUnder(content.parent.Get(), *content.me);
    content.me->Owner().SetSiblingIndex(content.index);
  } catch (const std::exception&) {
    // Swallowed, so that one content that cannot go back does not keep the others from returning.
    Log::Info("!!!!!!!!!!!!!!!!!");
  }
}

}  // namespace

void GuideMask::SetAutoRefresh(bool autoRefresh) {
  _isAutoRefresh = autoRefresh;
  // OnFrame is called only while the holes have to follow their targets.
  SetCalledIn(Phase::Frame, autoRefresh);
}

GuideMask& GuideMask::ShowGuide(const Rectangles& targets, const std::vector<ContentInfo>& guideContents,
                                const Rectangles& appendTargets, bool autoRefresh) {
  AppendPresent(_targets, targets);
  AppendPresent(_appendTargets, appendTargets);
  std::ranges::copy_if(guideContents, std::back_inserter(_guideContents),
                       [](const ContentInfo& content) { return static_cast<bool>(content.me); });
  SetAutoRefresh(autoRefresh);

  // The lists must be filled by now, because the canvas is found through them. The grid comes
  // after this, since it is measured in the mask's final rectangle.
  if (!AttachToScreen()) {
    HideGuide();
    return *this;
  }
  RefreshGrid();
  for (const ContentInfo& content : _guideContents) {
    if (content.me) MoveUnder(&Owner(), *content.me);
  }
  return *this;
}

void GuideMask::HideGuide() {
  // Lowest place first: a content that went back before a lower sibling would be pushed along by it.
  std::ranges::stable_sort(_guideContents, {}, &ContentInfo::index);
  std::ranges::for_each(_guideContents, PutBack);
  _guideContents.clear();
  _appendTargets.clear();
  _targets.clear();
  // Comes last: the contents are children of the mask until they are put back, and would be
  // destroyed with it.
  Owner().Destroy();
}

bool GuideMask::StopsTapAt(Vec2 screenPoint) const {
  // The holes for the eye are not asked, so taps on them are stopped. With no living target, all
  // taps are.
  return std::ranges::none_of(_targets,
                              [&](const auto& target) { return target && target->ContainsScreenPoint(screenPoint); });
}

void GuideMask::OnCreate() {
  Graphic::OnCreate();
  SetColor(GuideManager::maskColor);
  SetAutoRefresh(false);
}

void GuideMask::OnFrame() { RefreshGrid(); }

bool GuideMask::AttachToScreen() {
  Canvas* root = FindRootCanvas();
  if (!root) return false;

  RectTransform& trans = GetRectTransform();
  Owner().SetParent(&root->Owner(), Keep::Local);
  Owner().SetLocalScale(Vec3(1));
  Owner().SetLocalRotation(NoRotation);
  // Anchors at 0 and 1 with no size delta stretch the mask over the whole canvas, and the pivot at
  // 0 puts its local origin in the corner with the lowest coordinates.
  trans.SetAnchorMin(Vec2(0));
  trans.SetAnchorMax(Vec2(1));
  trans.SetPivot(Vec2(0));
  trans.SetSizeDelta(Vec2(0));
  trans.SetAnchoredPosition(Vec2(0));

  Canvas& canvas = Get<Canvas>() ? Require<Canvas>() : Owner().Add<Canvas>();
  canvas.SetSortOrder(GuideManager::sortOrder);
  return true;
}

Canvas* GuideMask::FindRootCanvas() const {
  Ref<RectTransform> reference;
  if (!_guideContents.empty()) reference = _guideContents.front().me;
  // A target takes precedence over a content when both are given.
  if (!_targets.empty()) reference = _targets.front();
  Canvas* nearest = reference ? reference->Owner().FindAbove<Canvas>() : nullptr;
  return nearest ? &nearest->RootCanvas() : nullptr;
}

void GuideMask::RefreshGrid() {
  _gridRect = GetRectTransform().GetRect();
  std::vector<float> xs{_gridRect.Min().x, _gridRect.Max().x}, ys{_gridRect.Min().y, _gridRect.Max().y};
  _bounds.clear();
  for (const Rectangles* holes : {&_targets, &_appendTargets}) {
    for (const auto& hole : *holes) {
      if (!hole) continue;
      const Rect box = _bounds.emplace_back(hole->BoundsIn(GetRectTransform()));
      xs.insert(xs.end(), {box.Min().x, box.Max().x});
      ys.insert(ys.end(), {box.Min().y, box.Max().y});
    }
  }
  std::ranges::sort(xs);
  std::ranges::sort(ys);

  _posList.clear();
  for (const float y : ys) {
    std::vector<Vec2>& row = _posList.emplace_back();
    for (const float x : xs) row.emplace_back(x, y);
  }
  MarkMeshStale();
}

bool GuideMask::IsInHole(Vec2 point) const {
  return std::ranges::any_of(_bounds, [point](const Rect& box) {
    // Strict, so a cell without width, which comes from two equal lines, does not count as inside
    // when it lies on a hole's edge. It is drawn without area.
    return point.x > box.Min().x && point.x < box.Max().x && point.y > box.Min().y && point.y < box.Max().y;
  });
}

void GuideMask::BuildMesh(GraphicMesh& mesh, float density) {
  // With contents alone there are no holes, and the plain full rectangle will do.
  if (_targets.empty() && _appendTargets.empty()) return Graphic::BuildMesh(mesh, density);
  // Catches a change of the mask's size, which would otherwise go unnoticed without auto-refresh.
  if (_gridRect != GetRectTransform().GetRect()) RefreshGrid();

  for (const std::vector<Vec2>& row : _posList) {
    for (const Vec2 point : row) mesh.AddVertex({point, GetColor()});
  }
  const auto columns = static_cast<std::uint32_t>(_posList.front().size());
  // Written as row + 1 because the numbers are unsigned: a size less 1 would wrap round at zero.
  for (std::uint32_t row = 0; row + 1 < _posList.size(); ++row) {
    for (std::uint32_t column = 0; column + 1 < columns; ++column) {
      // The centre can stand for the whole cell, since no hole's edge runs through a cell.
      if (IsInHole((_posList[row][column] + _posList[row + 1][column + 1]) / 2.0f)) continue;
      // Vertices were added row by row, so a step up is worth one row's length. With 4 columns,
      // row 1 and column 2 give corner 6, and the triangles are 10, 6, 7 and 10, 7, 11.
      const std::uint32_t corner = row * columns + column;
      mesh.AddTriangle(corner + columns, corner, corner + 1);
      mesh.AddTriangle(corner + columns, corner + 1, corner + columns + 1);
    }
  }
}

}  // namespace Guider
