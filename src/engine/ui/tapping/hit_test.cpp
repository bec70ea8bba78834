/*
 * Decides who gets a tap at a pixel: first the widgets, from front to back, then the nearest
 * volume along the camera's ray. The constructor gathers the widgets once, and the lookups then
 * walk that list.
 */
#include "engine/ui/tapping/hit_test.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/camera.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/tap_volume.h"

namespace engine {
namespace {

TapVolume* NearestVolumeAt(Vec2 point) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(point);

  TapVolume* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (TapVolume* volume : TapVolume::Live()) {
    // Strictly nearer, so of two volumes at the same distance the one listed first stays.
    if (const auto distance = volume->Intersect(ray); distance && *distance < nearestDistance) {
      nearest = volume;
      nearestDistance = *distance;
    }
  }
  return nearest;
}

}  // namespace

HitTest::HitTest() : _screen{0, 0, Interface::ScreenSize().x, Interface::ScreenSize().y} {
  const std::span<const ShownWidget> shown = State<Interface>().Shown();
  // Copied in reverse, so that the first match in FrontmostAt is the one in front.
  std::copy_if(shown.rbegin(), shown.rend(), std::back_inserter(_targets), [](const ShownWidget& candidate) {
    return candidate.inherited.blocksRaycasts && candidate.widget->IsRaycastTarget();
  });
}

const ShownWidget* HitTest::FrontmostAt(Vec2 point) const {
  for (const ShownWidget& target : _targets) {
    if (target.widget->StopsTapAt(point)) return &target;
  }
  return nullptr;
}

Component* HitTest::ReceiverAt(Vec2 point) const {
  if (!_screen.Contains(point)) return nullptr;
  // A widget that stops the tap ends the search even when no control answers for it, so the result
  // may be null with a volume right behind.
  if (const ShownWidget* target = FrontmostAt(point)) return ReceiverOf(*target);
  return NearestVolumeAt(point);
}

Control* HitTest::ReceiverOf(const ShownWidget& target) {
  Control* control = target.inherited.control;
  return control && control->IsInteractable() && target.inherited.interactable ? control : nullptr;
}

}  // namespace engine
