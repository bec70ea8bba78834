/*
 * Looks up a widget's rectangle on first use and enters the widget in that rectangle's list.
 */
#include "engine/ui/widget.h"

namespace engine {

RectTransform& Widget::GetRectTransform() const {
  if (!_rect) _rect = &RectTransform::Of(Owner());
  return *_rect;
}

void Widget::OnCreate() {
  RectTransform& rect = GetRectTransform();
  rect.Attach();
  // Dropping empty references here keeps them from piling up as widgets come and go.
  std::erase_if(rect._widgets, [](const Ref<Widget>& widget) { return !widget; });
  rect._widgets.emplace_back(this);
}

}  // namespace engine
