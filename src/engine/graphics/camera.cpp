/*
 * Derives its projections from one rectangle, the view at distance 1 in front of the eye, so that
 * drawing, picking rays and screen points agree. The rectangle is worked out from the screen's
 * shape at each call, and its vertical band need not be centred.
 */
#include "engine/graphics/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/type_builder.h"
#include "engine/platform/device.h"
#include "engine/platform/host.h"
#include "engine/platform/screen_shape.h"

namespace engine {
namespace {

constexpr float DesignAspect = 9.0f / 16.0f;

Vec2 ScreenSize() { return glm::max(Platform().device->ScreenSize(), 1); }

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Field("fieldOfView", &Camera::_fieldOfView)
      .Field("wideView", &Camera::_wideView)
      .Field("near", &Camera::_near)
      .Field("far", &Camera::_far)
      .Field("backgroundColor", &Camera::_backgroundColor);
}

Mat4 Camera::ViewProjection() const {
  const Rect view = View();
  // Scaled from distance 1 to the near plane, where frustum expects its edges.
  const Vec2 min = view.Min() * _near, max = view.Max() * _near;
  const Vec3 eye = Owner().Position();
  return glm::frustum(min.x, max.x, min.y, max.y, _near, _far) *
         glm::lookAt(eye, eye + Owner().Forward(), Owner().Rotation() * Up);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Rect view = View();
  const Vec2 offset = glm::mix(view.Min(), view.Max(), point / ScreenSize());
  // Looking along +Z in a right-handed world, +X is to the left.
  return {Owner().Position(), glm::normalize(Owner().Rotation() * Vec3(-offset.x, offset.y, 1))};
}

std::optional<Vec2> Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec4 clip = ViewProjection() * Vec4(point, 1);
  // Here w is the distance in front of the eye, so a point level with the eye or behind it has no
  // place on the screen.
  if (clip.w <= 0) return std::nullopt;
  return (Vec2(clip) / clip.w + 1.0f) / 2.0f * ScreenSize();
}

Rect Camera::View() const {
  const Vec2 screen = ScreenSize();
  const float aspect = screen.x / screen.y;
  // A screen narrower than the design gets more height, which keeps its width: at aspect 0.45 the
  // factor is 0.5625 / 0.45 = 1.25.
  const float height = std::tan(glm::radians(_fieldOfView) / 2) * std::max(1.0f, DesignAspect / aspect);
  const Vec2 band = IsWideScreen(screen) ? _wideView : Vec2(0, 1);
  // Maps the band from 0..1 to -height..height: a band of 0.25 to 0.75 gives the middle half.
  const float bottom = height * (2 * band.x - 1), top = height * (2 * band.y - 1);
  const float halfWidth = (top - bottom) / 2 * aspect;
  return {-halfWidth, bottom, 2 * halfWidth, top - bottom};
}

}  // namespace engine
