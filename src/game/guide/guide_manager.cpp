/*
 * Gathers targets and contents over chained calls and hands them to a GuideMask, which does the
 * drawing and the blocking of taps. The reference to that mask doubles as the sign that a guide is
 * showing.
 */
#include "game/guide/guide_manager.h"

#include "game/guide/guide_mask.h"

namespace Guider {

using namespace engine;

bool GuideManager::isAutoRefresh() const { return _guide && _guide->isAutoRefresh(); }

void GuideManager::SetAutoRefresh(bool autoRefresh) {
  if (_guide) _guide->SetAutoRefresh(autoRefresh);
}

GuideManager& GuideManager::SetGuide(const Rectangles& targets) {
  _targets.insert(_targets.end(), targets.begin(), targets.end());
  return *this;
}

GuideManager& GuideManager::AppendGuide(const Rectangles& targets) {
  _appendTargets.insert(_appendTargets.end(), targets.begin(), targets.end());
  return *this;
}

GuideManager& GuideManager::SetGuideContent(const Rectangles& contents) {
  for (const auto& content : contents) {
    // Parent and place are noted now, because ShowGuide moves the content under the mask and they
    // could not be read afterwards.
    if (content) _guideContents.push_back({content, content->Owner().Parent(), content->Owner().SiblingIndex()});
  }
  return *this;
}

GuideManager& GuideManager::ShowGuide(bool autoRefresh) {
  // A mask that hid itself in this frame would take the contents with it.
  if (!_guide || _guide->Owner().IsDoomed()) _guide = &SceneObject::Create("GuideMask").Add<GuideMask>();
  _guide->ShowGuide(_targets, _guideContents, _appendTargets, autoRefresh);
  return *this;
}

void GuideManager::HideGuide() {
  if (_guide) _guide->HideGuide();
  // Dropped at once, so isShowing is false right after this call, even if the mask lives on until
  // the end of the frame.
  _guide = nullptr;
  _guideContents.clear();
  _appendTargets.clear();
  _targets.clear();
}

}  // namespace Guider
