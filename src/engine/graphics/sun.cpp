/*
 * Binds a sun's fields to its data and checks direction and shadow area, which need more than a
 * plain copy.
 */
#include "engine/graphics/sun.h"

#include "engine/assets/type_builder.h"

namespace engine {

void Sun::Describe(TypeBuilder<Sun>& type) {
  type.Field("color", &Sun::_color)
      .Field("skyColor", &Sun::_skyColor)
      .Field("bounceColor", &Sun::_bounceColor)
      .Field("shadowColor", &Sun::_shadowColor)
      .Field("groundHeight", &Sun::_groundHeight)
      .Custom("direction",
              [](Sun& sun, const Data& value) {
                sun._direction = glm::normalize(value.As<Vec3>());
                // Negated so that the NaN from normalizing a zero vector fails too. ShadowMap
                // divides by this height, so a limit of -0.1 keeps its slant below 10.
                if (!(sun._direction.y < -0.1f)) value.Fail("the light must travel downwards");
              })
      .Custom("shadowArea", [](Sun& sun, const Data& value) {
        value.ReadInto(sun._shadowArea);
        if (sun._shadowArea.width <= 0 || sun._shadowArea.height <= 0) value.Fail("the area is empty");
      });
}

}  // namespace engine
