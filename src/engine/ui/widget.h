#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

class Control;
class GraphicMesh;

/// What an interface object hands down to itself and to everything below it.
struct Inherited {
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
  int sortOrder = 0;
  /// The control that a tap here goes to.
  Control* control = nullptr;
  /// For the eye only: a pixel is drawn at `pixel * squashScale + squashOffset`.
  float squashScale = 1;
  Vec2 squashOffset{0};
};

/// A component with a part in the interface: it is drawn, takes taps, or changes how those below it do.
/// The hooks are called only while it is live and can be seen, and only when the interface is drawn or hit-tested.
class Widget : public Component {
public:
  /// Its object's rectangle, which fills the parent's unless the object was given one.
  RectTransform& GetRectTransform() const;

  virtual void HandDown(Inherited& /*inherited*/) {}

  /// Its triangles in local space, fit for `density` pixels to a unit; none when there is nothing to draw.
  virtual const GraphicMesh* MeshToDraw(float /*density*/) { return nullptr; }

  /// Whether it stops any taps, and the filter for a single one. By default that lets through what misses the
  /// rectangle.
  virtual bool IsRaycastTarget() const { return false; }
  virtual bool StopsTapAt(Vec2 screenPoint) const { return GetRectTransform().ContainsScreenPoint(screenPoint); }

protected:
  /// An override calls this one first.
  void OnCreate() override;

private:
  mutable Ref<RectTransform> _rect;
};

}  // namespace engine
