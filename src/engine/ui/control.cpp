/*
 * Makes a control's interactable flag available by name, both as a field and as an operation.
 */
#include "engine/ui/control.h"

#include "engine/assets/type_builder.h"

namespace engine {

void Control::Describe(TypeBuilder<Control>& type) {
  type.Field("interactable", &Control::_interactable).Operation("SetInteractable", &Control::SetInteractable);
}

}  // namespace engine
