#include "framework/screen/ui_rotator.h"

#include "engine/assets/type_builder.h"
#include "engine/core/time.h"

namespace Tovrin::Tools::UI {

using namespace engine;

void UIRotator::Describe(TypeBuilder<UIRotator>& type) { type.Field("rotationSpeed", &UIRotator::rotationSpeed); }

// Angles that are read back from a rotation fold over at a pitch of 90 degrees, where a spin about X would stick.
void UIRotator::OnFrame() {
  if (Owner().Rotation() != _rotation) _angles = ToEuler(Owner().Rotation());
  _angles = glm::mod(_angles + rotationSpeed * Time::Delta(), 360.0f);
  Owner().SetRotation(FromEuler(_angles));
  _rotation = Owner().Rotation();
}

}  // namespace Tovrin::Tools::UI
