/*
 * Finds where taps can land and what lies under a point, by trying pixels against a HitTest.
 * TapTargetsAmong goes through the candidates among widgets and tap volumes, and keeps for each
 * the first tried pixel at which the test names that very receiver. FirstTapPoint narrows this to
 * one wanted object, or else to a receiver below it. The drag threshold lives in the shared
 * Interface state.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <set>

#include "engine/assets/type_builder.h"
#include "engine/graphics/camera.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/tap_volume.h"
#include "engine/ui/tapping/hit_test.h"

namespace engine {
namespace {

/// The shares of a width or a height at which a partly covered receiver is tried, the middle first.
constexpr float TriedShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

/// Adds the receiver to `found` at the first of the pixels `pointAt(share)` where a tap reaches it, if there is one.
template <class PointAt>
void TryToReach(const Component& receiver, const HitTest& test, PointAt pointAt, std::vector<TapTarget>& found) {
  // A control comes up once for each target that leads to it. The first point found stands.
  if (std::ranges::count(found, &receiver.Owner(), &TapTarget::object) > 0) return;
  for (const float y : TriedShares) {
    // Makes up to 25 tries, along x first: (0.5, 0.5), (0.3, 0.5), (0.7, 0.5) and so on. A
    // receiver covered at all of them is not listed.
    for (const float x : TriedShares) {
      const std::optional<Vec2> point = pointAt(Vec2(x, y));
      // Lying under the pixel is not enough: the receiver must be the one that gets the tap there.
      if (point && test.ReceiverAt(*point) == &receiver) return found.push_back({&receiver.Owner(), *point});
    }
  }
}

template <class IsCandidate>
std::vector<TapTarget> TapTargetsAmong(IsCandidate isCandidate) {
  const HitTest test;
  std::vector<TapTarget> found;
  // From the back, so that a control is tried on its own rectangle before those of the images within it.
  for (auto target = test.Targets().rbegin(); target != test.Targets().rend(); ++target) {
    const RectTransform& rect = target->widget->GetRectTransform();
    // The points come from the target's own rectangle, though the receiver may be a control above
    // it. A control can thus be found through an image that reaches outside the control's
    // rectangle.
    const auto pointAt = [&rect](Vec2 share) { return rect.ToScreen(rect.GetRect().Min() + share * rect.Size()); };
    const Control* control = HitTest::ReceiverOf(*target);
    if (control && isCandidate(control->Owner())) TryToReach(*control, test, pointAt, found);
  }
  // Without a main camera no pixel can be worked out for a volume, so volumes are left out.
  if (const Camera* camera = Camera::Main()) {
    for (const TapVolume* volume : TapVolume::Live()) {
      // Two shares have to serve three axes, so the one for x also sets the depth. The first try
      // is (0.5, 0.5, 0.5).
      const auto pointAt = [&](Vec2 share) { return camera->WorldToScreenPoint(volume->WorldPoint({share, share.x})); };
      if (isCandidate(volume->Owner())) TryToReach(*volume, test, pointAt, found);
    }
  }
  return found;
}

/// Whether `receiver` lies below a wanted object that answers no taps itself.
template <class IsWanted>
bool StandsFor(const SceneObject& receiver, IsWanted isWanted) {
  for (const SceneObject* above = receiver.Parent(); above; above = above->Parent()) {
    // The nearest wanted object above decides alone. If it takes taps itself, a receiver below is
    // no substitute for it.
    if (isWanted(*above)) return !above->Get<Control>() && !above->Get<TapVolume>();
  }
  return false;
}

template <class IsWanted>
std::optional<Vec2> FirstTapPoint(IsWanted isWanted) {
  const auto isCandidate = [&](const SceneObject& object) { return isWanted(object) || StandsFor(object, isWanted); };
  std::optional<Vec2> below;
  for (const auto& [object, point] : TapTargetsAmong(isCandidate)) {
    // An exact match wins even after a substitute has turned up. If a wanted panel takes no taps
    // and holds two buttons, the point of the first one found is the answer.
    if (isWanted(*object)) return point;
    if (!below) below = point;
  }
  return below;
}

}  // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
  type.Property("dragThreshold", &EventSystem::DragThreshold, &EventSystem::SetDragThreshold);
}

int EventSystem::DragThreshold() const { return State<Interface>().Taps().dragThreshold; }

void EventSystem::SetDragThreshold(int pixels) { State<Interface>().Taps().dragThreshold = pixels; }

std::vector<SceneObject*> EventSystem::RaycastAll(Vec2 screenPoint) {
  const HitTest test;
  std::vector<SceneObject*> hit;
  for (const ShownWidget& target : test.Targets()) {
    if (target.widget->StopsTapAt(screenPoint)) hit.push_back(&target.widget->Owner());
  }
  // Several widgets on one object give it several times in a row. Only neighbours are merged: A,
  // A, B becomes A, B, but A, B, A stays as it is.
  hit.erase(std::unique(hit.begin(), hit.end()), hit.end());
  return hit;
}

std::vector<TapTarget> EventSystem::TapTargets() {
  return TapTargetsAmong([](const SceneObject&) { return true; });
}

std::vector<std::string> EventSystem::TappableNames() {
  // The set sorts the names and merges equal ones, so two objects called "Buy" give one entry.
  std::set<std::string> names;
  for (const TapTarget& target : TapTargets()) names.insert(target.object->Name());
  return {names.begin(), names.end()};
}

std::optional<Vec2> EventSystem::TapPointOf(const SceneObject& object) {
  // Compares addresses, so another object of the same name does not count.
  return FirstTapPoint([&object](const SceneObject& candidate) { return &candidate == &object; });
}

std::optional<Vec2> EventSystem::TapPointOf(std::string_view name) {
  // Several objects may share the name. The first reachable one decides, and widgets are tried
  // before tap volumes.
  return FirstTapPoint([name](const SceneObject& candidate) { return candidate.Name() == name; });
}

}  // namespace engine
