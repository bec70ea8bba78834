/*
 * Moves the object to its target's place on the screen whenever the interface asks it to hand down
 * its state.
 */
#include "engine/ui/world_anchor.h"

#include "engine/assets/type_builder.h"
#include "engine/graphics/camera.h"

namespace engine {

void WorldAnchor::Describe(TypeBuilder<WorldAnchor>& type) {
  type.Field("target", &WorldAnchor::_target).Field("offset", &WorldAnchor::_offset);
}

void WorldAnchor::HandDown(Inherited& inherited) {
  const Camera* camera = Camera::Main();
  const bool canFollow = camera && _target && _target->IsActiveInScene();
  // An empty point covers both a missing camera or target and a position the camera cannot map to
  // the screen.
  if (const auto point = canFollow ? camera->WorldToScreenPoint(_target->Position() + _offset) : std::nullopt) {
    Owner().SetPosition({*point, 0});
  } else {
    inherited.alpha = 0;
  }
}

}  // namespace engine
