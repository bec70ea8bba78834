/*
 * Derives an object's size and local position from its parent's size, its anchors, pivot, size
 * delta and anchored position. Attach joins a rectangle to its parent and children, and Place does
 * the computing, passes on to the children when the rectangle differs, and then tells the
 * listeners. Moves made directly on the object come back through OnTransformChanged and are turned
 * into an anchored position. A wide placement can replace single values while the screen is wide,
 * and the object's own values are kept beside it.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/assets/type_builder.h"
#include "engine/core/state.h"
#include "engine/ui/alignment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

struct Span {
  std::string_view name;
  Vec2 min, max;
};

// Shares of the parent from its bottom left, so a y of 1 is the top edge.
constexpr Span Spans[] = {
    {"stretch", {0, 0}, {1, 1}},       {"topStretch", {0, 1}, {1, 1}},  {"middleStretch", {0, 0.5f}, {1, 0.5f}},
    {"bottomStretch", {0, 0}, {1, 0}}, {"leftStretch", {0, 0}, {0, 1}}, {"centerStretch", {0.5f, 0}, {0.5f, 1}},
    {"rightStretch", {1, 0}, {1, 1}},
};

}  // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  // These custom readers write the fields without placing the object. The margin is kept for
  // Attach, because its effect depends on anchors and pivot, which may be read after it.
  type.Custom("anchor", [](RectTransform& rect,
                           const Data& anchor) { std::tie(rect._anchorMin, rect._anchorMax) = ReadAnchors(anchor); })
      .Custom("pivot", [](RectTransform& rect, const Data& pivot) { rect._pivot = pivot.As<Alignment>().share; })
      .Custom("margin", [](RectTransform& rect, const Data& margin) { rect._margin = margin.As<Vec4>(); })
      .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
      .Property("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

// Takes a name, four numbers or an alignment: "topStretch" gives (0, 1) and (1, 1), the list 0, 0,
// 0.5, 1 gives the left half, and an alignment puts both anchors on one point.
std::pair<Vec2, Vec2> RectTransform::ReadAnchors(const Data& anchor) {
  const Span* span = anchor.IsText() ? std::ranges::find(Spans, anchor.Text(), &Span::name) : std::end(Spans);
  if (span != std::end(Spans)) return {span->min, span->max};
  if (anchor.IsList() && anchor.Items().size() == 4) {
    const auto shares = anchor.As<Vec4>();
    return {{shares.x, shares.y}, {shares.z, shares.w}};
  }
  const Vec2 place = anchor.As<Alignment>().share;
  return {place, place};
}

RectTransform& RectTransform::Of(SceneObject& object) {
  if (auto* existing = object.Get<RectTransform>()) return *existing;
  auto filling = std::make_unique<RectTransform>();
  // Set before the object gets the component, so that it is first laid out with these anchors.
  filling->_anchorMin = Vec2(0);
  filling->_anchorMax = Vec2(1);
  return static_cast<RectTransform&>(object.Add(std::move(filling)));
}

void RectTransform::SetWidePlacement(const WidePlacement& wide) {
  if (!_wide) State<Interface>().onShapeChanged.Add(this, &RectTransform::FollowScreen);
  // Comes before _wide is replaced: if a wide scale is showing now, the object's scale is that one
  // and must not be saved as its own.
  if (!ShowsWideScale()) _ownScale = Owner().LocalScale();
  _wide = wide;
  _isWide = Canvas::IsWide();
  ShowScale();
  Place();
}

// The size delta is what is added to the anchor span: for a size of 300 in a span of 400 it
// becomes -100.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Vec2 min = GetRect().Min(), max = GetRect().Max();
  const auto corner = [&world = Owner().WorldMatrix()](float x, float y) { return Vec3(world * Vec4(x, y, 0, 1)); };
  return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect RectTransform::BoundsIn(const RectTransform& space) const {
  // Going through the world would cost the precision that callers who truncate to whole units rely on.
  if (&space == this) return GetRect();
  Vec2 min(std::numeric_limits<float>::max()), max = -min;
  for (const Vec3& corner : WorldCorners()) {
    // A space flattened to no area has no local points, so the corners fall on its origin.
    const Vec2 point = space.ToLocal(corner).value_or(Vec2(0));
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::Between(min, max);
}

Rect RectTransform::CombinedBoundsIn(const RectTransform& space) const {
  Rect bounds = BoundsIn(space);
  for (const auto& child : ChildRects()) {
    // An inactive child is left out together with what lies below it.
    if (!child || !child->Owner().IsActive()) continue;
    bounds = bounds.Around(child->CombinedBoundsIn(space));
  }
  return bounds;
}

// Solves offset = x * right + y * up. With scale 2 and the origin at (100, 50), the point (110,
// 60) has offset (10, 10) and area 4, which gives (20, 20) / 4 = (5, 5).
std::optional<Vec2> RectTransform::ToLocal(Vec2 screenPoint) const {
  const Mat4& world = Owner().WorldMatrix();
  const Vec2 right = world[0], up = world[1], offset = screenPoint - Vec2(world[3]);
  const float area = right.x * up.y - right.y * up.x;
  // Zero, denormal, infinite and NaN areas have no usable inverse.
  if (!std::isnormal(area)) return std::nullopt;
  return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

Vec2 RectTransform::ToScreen(Vec2 localPoint) const { return Owner().WorldMatrix() * Vec4(localPoint, 0, 1); }

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  const std::optional<Vec2> local = ToLocal(screenPoint);
  return local && GetRect().Contains(*local);
}

// The list is refilled on the first call after a change. Entries can be empty once a child is
// gone, and a later call may refill the list under a caller still walking it.
const std::vector<Ref<RectTransform>>& RectTransform::ChildRects() const {
  if (std::exchange(_childrenAreStale, false)) {
    _children.clear();
    for (const SceneObject* child : Owner().Children()) {
      if (auto* rect = child->Get<RectTransform>()) _children.emplace_back(rect);
    }
  }
  return _children;
}

void RectTransform::OnTransformChanged(TransformChange change) {
  switch (change) {
    case TransformChange::Local:
      // Place stores _origin before it moves the object, so its own move is not taken for one from
      // outside.
      if (Vec2(Owner().LocalPosition()) != _origin) AdoptPosition();
      if (ShowsWideScale() && Owner().LocalScale() != Vec3(*_wide->scale)) AdoptScale();
      break;
    case TransformChange::Parent: {
      // Finding the parent may give it a rectangle, which places its children.
      const Vec2 position = Owner().LocalPosition();
      FindParent();
      // Keeps the local position under the new parent by working the anchored position back from
      // it.
      if (!ShowsWide(&WidePlacement::position)) _anchoredPosition = position - AnchorPoint();
      Place();
      break;
    }
    case TransformChange::Children: ChildrenChanged(); break;
  }
}

// The first rectangle of a tree to be created attaches the others, so that any OnCreate finds them laid out.
void RectTransform::Attach() {
  // Marked before the work starts: attaching the parent attaches its children, which leads back
  // here.
  if (std::exchange(_attached, true)) return;
  // A position set on the object beforehand counts as an offset, and has to be read before Place
  // overwrites it.
  _anchoredPosition += Vec2(Owner().LocalPosition());
  if (_margin) ApplyMargin(*_margin);
  WatchTransform();
  FindParent();
  Place();

  for (const auto& child : std::vector(ChildRects())) {
    child->_parent = this;
    child->Attach();
    // A child attached earlier returned at once from Attach, and still has to be placed under this
    // parent.
    child->Place();
  }
}

// The order is left, bottom, right, top. With left 10, right 30 and a centred pivot the size delta
// drops by 40 and the position moves by 10 - 20 = -10. An axis whose anchors coincide has no span
// to inset and ignores its margin.
void RectTransform::ApplyMargin(Vec4 margin) {
  for (int axis : {0, 1}) {
    if (_anchorMin[axis] == _anchorMax[axis]) continue;
    const float both = margin[axis] + margin[axis + 2];
    _sizeDelta[axis] -= both;
    _anchoredPosition[axis] += margin[axis] - both * _pivot[axis];
  }
}

void RectTransform::FindParent() {
  SceneObject* parent = Owner().Parent();
  _parent = parent && (parent->Get<RectTransform>() || parent->FindAbove<Canvas>()) ? &Of(*parent) : nullptr;
  // The parent's size has to be known before this rectangle can be placed.
  if (_parent) _parent->Attach();
  TellParent();
}

void RectTransform::TellParent() const {
  if (_parent) _parent->ChildrenChanged();
}

void RectTransform::ChildrenChanged() {
  _childrenAreStale = true;
  onLayoutChanged();
}

void RectTransform::Change(Vec2& value, Vec2 wanted) {
  if (std::exchange(value, wanted) != wanted) Place();
}

// Distances of the lower corner from the lower anchor and of the upper corner from the upper one:
// 10 and -10 inset an axis by 10 at both ends, a size delta of -20. Both fields are set first, so
// there is one Place.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  _sizeDelta = max - min;
  _anchoredPosition = min + _sizeDelta * _pivot;
  Place();
}

Vec2 RectTransform::AnchorSpan() const {
  return _parent ? _parent->_size * (ShownAnchorMax() - ShownAnchorMin()) : Vec2(0);
}

// The pivot picks a point between the anchors, measured from the parent's pivot. In a parent 200
// wide with a centred pivot, anchors 0 and 1 and a pivot of 0 give (0 - 0.5) * 200 = -100.
Vec2 RectTransform::AnchorPoint() const {
  return _parent ? _parent->_size * (glm::mix(ShownAnchorMin(), ShownAnchorMax(), ShownPivot()) - _parent->ShownPivot())
                 : Vec2(0);
}

// While a wide position stands, a move is one of the object's own position, and the object stays in its wide place.
void RectTransform::AdoptPosition() {
  const Vec2 moved = Owner().LocalPosition();
  if (!ShowsWide(&WidePlacement::position)) {
    _origin = moved;
    _anchoredPosition = _origin - AnchorPoint();
    return;
  }
  // With the wide place at 50, a move to 60 adds 10 to the own position, and the object goes back
  // to 50.
  _anchoredPosition += moved - _origin;
  Owner().SetLocalPosition({_origin, Owner().LocalPosition().z});
}

void RectTransform::AdoptScale() {
  _ownScale = Owner().LocalScale();
  ShowScale();
}

void RectTransform::ShowScale() { Owner().SetLocalScale(ShowsWideScale() ? Vec3(*_wide->scale) : _ownScale); }

void RectTransform::FollowScreen() {
  // Has to run while _isWide still tells which scale the object has; outside the wide shape, scale
  // changes are not tracked and are picked up here.
  if (!ShowsWideScale()) _ownScale = Owner().LocalScale();
  _isWide = Canvas::IsWide();
  ShowScale();
  Place();
}

bool RectTransform::ShowsWide(const std::optional<Vec2> WidePlacement::*value) const {
  // Unary * binds before .*, so this asks whether the optional member holds a value. Each wide
  // value left out falls back to the object's own.
  return _wide && _isWide && *_wide.*value;
}

Vec2 RectTransform::Shown(Vec2 own, const std::optional<Vec2> WidePlacement::*wide) const {
  return ShowsWide(wide) ? *(*_wide.*wide) : own;
}

void RectTransform::Place() {
  // Until Attach, setters just store their values.
  if (!_attached) return;
  _size = AnchorSpan() + ShownSizeDelta();
  _origin = AnchorPoint() + ShownPosition();
  Owner().SetLocalPosition({_origin, Owner().LocalPosition().z});

  // A mere move ends here, as children are placed relative to this object from its size and pivot.
  if (std::exchange(_placedRect, GetRect()) == GetRect()) return;
  // A child's listeners may change the list.
  for (std::size_t index = 0; index < ChildRects().size(); ++index) {
    if (RectTransform* child = ChildRects()[index].Get()) child->Place();
  }
  // Raised last, so that listeners find the children already placed.
  onLayoutChanged();
}

}  // namespace engine
