#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class Data;
class Widget;

/// The rectangle of an interface object, placed within its parent's.
///
/// The two anchors are shares of the parent's rectangle. The size is the span between them plus the size delta, and the
/// pivot (the object's origin, as a share of its own rectangle) lies at the anchored position from its place in that
/// span. The rectangle and the object's local position always agree: changing either one changes the other, and a new
/// parent leaves the object where SetParent put it, unless a wide position stands: then the object keeps its own
/// position and goes back to its wide place in the new parent. Under a screen's canvas, world units are pixels of the
/// screen.
///
/// A rectangle may also have a wide placement: values that stand in for its own while the screen is wide (see
/// `Canvas::IsWide`), so that a wide window is one arrangement of its own. The getters and setters below are always the
/// rectangle's own values, those of a tall screen: an animator or code that moves the object in a wide window moves
/// only those, and the object shows them when the screen turns back. So with the object's scale, where the wide
/// placement gives one.
class RectTransform final : public Component {
public:
  /// What a wide screen shows in place of the rectangle's own values; what it leaves out stays as the object has it.
  struct WidePlacement {
    std::optional<Vec2> anchorMin, anchorMax, pivot, position, size;
    std::optional<float> scale;
  };

  static void Describe(TypeBuilder<RectTransform>& type);

  /// The object's rectangle. An object that has none gets one that fills its parent's.
  static RectTransform& Of(SceneObject& object);

  /// The lower and upper anchors that a file's `anchor` names: a place, a span or four shares.
  static std::pair<Vec2, Vec2> ReadAnchors(const Data& anchor);

  Vec2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vec2 anchor) { Change(_anchorMin, anchor); }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vec2 anchor) { Change(_anchorMax, anchor); }
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { Change(_anchoredPosition, position); }
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 delta) { Change(_sizeDelta, delta); }

  /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
  /// Setting one leaves the other corner where it is.
  Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

  /// The width and height, whatever the anchors. Setting them keeps the pivot in its place.
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);

  /// In the object's own space.
  Rect GetRect() const {
    const Vec2 pivot = ShownPivot();
    return {-pivot.x * _size.x, -pivot.y * _size.y, _size.x, _size.y};
  }

  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  /// The upright box around this rectangle in the space of `space`.
  Rect BoundsIn(const RectTransform& space) const;
  /// The same, around the active rectangles below it too.
  Rect CombinedBoundsIn(const RectTransform& space) const;

  /// A pixel of the screen in the object's own space; nothing while the object is scaled flat.
  std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
  Vec2 ToScreen(Vec2 localPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  /// The rectangles of the direct children, in their order.
  const std::vector<Ref<RectTransform>>& ChildRects() const;
  const std::vector<Ref<Widget>>& Widgets() const { return _widgets; }

  /// Shows the wide placement at once where the screen is wide, and follows every turn of the screen from then on.
  void SetWidePlacement(const WidePlacement& wide);

  /// The rectangle was resized, or a child came, went, changed its place in the order or was switched on or off.
  Event<> onLayoutChanged;

protected:
  void OnCreate() override { Attach(); }
  void OnEnable() override { TellParent(); }
  void OnDisable() override { TellParent(); }
  void OnTransformChanged(TransformChange change) override;

private:
  friend class Widget;

  void Attach();
  void ApplyMargin(Vec4 margin);
  void FindParent();
  void TellParent() const;
  void ChildrenChanged();
  void Change(Vec2& value, Vec2 wanted);
  void SetOffsets(Vec2 min, Vec2 max);
  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  void AdoptPosition();
  void AdoptScale();
  void ShowScale();
  void Place();
  void FollowScreen();
  bool ShowsWide(const std::optional<Vec2> WidePlacement::*value) const;
  bool ShowsWideScale() const { return _wide && _isWide && _wide->scale; }
  Vec2 Shown(Vec2 own, const std::optional<Vec2> WidePlacement::*wide) const;
  Vec2 ShownAnchorMin() const { return Shown(_anchorMin, &WidePlacement::anchorMin); }
  Vec2 ShownAnchorMax() const { return Shown(_anchorMax, &WidePlacement::anchorMax); }
  Vec2 ShownPivot() const { return Shown(_pivot, &WidePlacement::pivot); }
  Vec2 ShownPosition() const { return Shown(_anchoredPosition, &WidePlacement::position); }
  Vec2 ShownSizeDelta() const { return Shown(_sizeDelta, &WidePlacement::size); }

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _anchoredPosition{0};
  Vec2 _sizeDelta{0};
  std::optional<WidePlacement> _wide;
  bool _isWide = false;
  /// The object's own scale while a wide one stands in for it.
  Vec3 _ownScale{1};
  /// Left, bottom, right and top, from data; applied once the anchors and the pivot are known.
  std::optional<Vec4> _margin;

  /// What Place last worked out.
  Rect _placedRect;
  Vec2 _size{0};
  Vec2 _origin{0};

  Ref<RectTransform> _parent;
  mutable std::vector<Ref<RectTransform>> _children;
  mutable bool _childrenAreStale = true;
  std::vector<Ref<Widget>> _widgets;
  bool _attached = false;
};

}  // namespace engine
