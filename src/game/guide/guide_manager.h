#pragma once

#include "engine/core/state.h"
#include "game/guide/content_info.h"

namespace Guider {

class GuideMask;

/// The tutorial spotlight: it darkens the screen except for its targets, lets taps through only on those, and lifts its
/// contents above the dark layer. What it is given counts until HideGuide, so a caller gives it once for each showing:
///
///     GuideManager::inst().SetGuide({button}).SetGuideContent({text}).ShowGuide(false);
class GuideManager {
public:
  static constexpr int sortOrder = 10000;
  static constexpr engine::Color maskColor{0, 0, 0, 0.5f};

  static GuideManager& inst() { return engine::State<GuideManager>(); }

  bool isShowing() const { return static_cast<bool>(_guide); }

  /// Whether the holes follow moving targets. False, and not to be set, while nothing shows.
  bool isAutoRefresh() const;
  void SetAutoRefresh(bool autoRefresh);

  /// Adds holes that let taps through.
  GuideManager& SetGuide(const Rectangles& targets);
  /// Adds holes for the eye only.
  GuideManager& AppendGuide(const Rectangles& targets);
  /// Adds elements to lift, noting where they are now.
  GuideManager& SetGuideContent(const Rectangles& contents);

  /// With neither target nor content, or outside any canvas, the spotlight is gone again at the end of the frame.
  GuideManager& ShowGuide(bool autoRefresh);
  /// Puts the contents back and forgets all that it was given.
  void HideGuide();

private:
  engine::Ref<GuideMask> _guide;
  Rectangles _targets;
  Rectangles _appendTargets;
  std::vector<ContentInfo> _guideContents;
};

}  // namespace Guider
