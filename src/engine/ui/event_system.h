#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Something that would answer a tap now, and a pixel of the screen at which it would.
struct TapTarget {
  SceneObject* object = nullptr;
  Vec2 point{0};
};

/// The questions that can be asked about taps, all answered by the hit test that real taps go through.
/// Taps are delivered whether or not a scene has this component; it is there to change the drag threshold.
class EventSystem final : public Component {
public:
  static void Describe(TypeBuilder<EventSystem>& type);

  /// How many pixels a pressed pointer may move before it drags. It holds for the whole run.
  int DragThreshold() const;
  void SetDragThreshold(int pixels);

  /// Every interface object that would stop a tap at that pixel, the topmost first.
  static std::vector<SceneObject*> RaycastAll(Vec2 screenPoint);

  /// Every control and tap volume that a tap would reach now: on the screen, interactable and not wholly covered.
  static std::vector<TapTarget> TapTargets();
  /// Their names, sorted, each once.
  static std::vector<std::string> TappableNames();

  /// A pixel at which a tap reaches the object's own control or tap volume or, when it has none, one below it.
  /// Nothing when it is hidden, covered or not interactable.
  static std::optional<Vec2> TapPointOf(const SceneObject& object);
  /// The same for any object of that name.
  static std::optional<Vec2> TapPointOf(std::string_view name);
};

}  // namespace engine
