#include "engine/ui/wide_layout.h"

#include <tuple>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/type_builder.h"
#include "engine/core/state.h"
#include "engine/ui/alignment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace engine {

void WideLayout::Describe(TypeBuilder<WideLayout>& type) {
  type.Custom("anchor", &WideLayout::ReadAnchor)
      .Custom("pivot", [](WideLayout& wide, const Data& pivot) { wide._pivot = pivot.As<Alignment>().share; })
      .Custom("position", [](WideLayout& wide, const Data& position) { wide._position = position.As<Vec2>(); })
      .Custom("size", [](WideLayout& wide, const Data& size) { wide._size = size.As<Vec2>(); })
      .Custom("scale", [](WideLayout& wide, const Data& scale) { wide._scale = scale.As<float>(); })
      .Field("animator", &WideLayout::_wideAnimator);
}

void WideLayout::ReadAnchor(const Data& anchor) {
  std::tie(_anchorMin, _anchorMax) = RectTransform::ReadAnchors(anchor);
}

void WideLayout::OnCreate() {
  const RectTransform& rect = RectTransform::Of(Owner());
  _tall = {.anchorMin = rect.AnchorMin(),
           .anchorMax = rect.AnchorMax(),
           .pivot = rect.Pivot(),
           .position = rect.AnchoredPosition(),
           .size = rect.SizeDelta(),
           .scale = _scale ? std::optional(Owner().LocalScale()) : std::nullopt};
  if (const auto* animator = Owner().Get<Animator>()) _tallAnimator = animator->Controller();
  State<Interface>().onShapeChanged.Add(this, &WideLayout::Follow);
  if (Canvas::IsWide()) Follow();
}

WideLayout::Placement WideLayout::Wide() const {
  return {.anchorMin = _anchorMin.value_or(_tall.anchorMin),
          .anchorMax = _anchorMax.value_or(_tall.anchorMax),
          .pivot = _pivot.value_or(_tall.pivot),
          .position = _position.value_or(_tall.position),
          .size = _size.value_or(_tall.size),
          .scale = _scale ? std::optional(Vec3(*_scale)) : std::nullopt};
}

void WideLayout::Follow() {
  const bool isWide = Canvas::IsWide();
  Apply(isWide ? Wide() : _tall);
  // After the placement, so that the animator poses it from there.
  if (auto* animator = Owner().Get<Animator>(); animator && _wideAnimator) {
    animator->ContinueWith(isWide ? _wideAnimator : _tallAnimator);
  }
}

void WideLayout::Apply(const Placement& placement) {
  RectTransform& rect = RectTransform::Of(Owner());
  rect.SetAnchorMin(placement.anchorMin);
  rect.SetAnchorMax(placement.anchorMax);
  rect.SetPivot(placement.pivot);
  rect.SetAnchoredPosition(placement.position);
  rect.SetSizeDelta(placement.size);
  if (placement.scale) Owner().SetLocalScale(*placement.scale);
}

}  // namespace engine
