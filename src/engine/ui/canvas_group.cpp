/*
 * Folds a group's alpha and tap settings into the values handed down through the hierarchy.
 */
#include "engine/ui/canvas_group.h"

#include "engine/assets/type_builder.h"

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
      .Field("interactable", &CanvasGroup::_interactable)
      .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
      .Operation("SetAlpha", &CanvasGroup::SetAlpha);
}

void CanvasGroup::HandDown(Inherited& inherited) {
  // An alpha of 0.5 within another of 0.5 gives 0.25. The flags below are and-ed, so an inner
  // group cannot switch back on what an outer one switched off.
  inherited.alpha *= _alpha;
  inherited.interactable &= _interactable;
  inherited.blocksRaycasts &= _blocksRaycasts;
}

}  // namespace engine
