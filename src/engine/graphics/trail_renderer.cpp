/*
 * Remembers where an object has been as timed footprints and draws a ribbon through them that
 * faces the viewer. OnLateFrame adds a footprint once the object has moved far enough, and drops
 * old ones as it does so. Draw changes nothing: it joins neighbouring footprints into quads whose
 * width and colour follow from their age.
 */
#include "engine/graphics/trail_renderer.h"

#include <algorithm>

#include "engine/assets/type_builder.h"
#include "engine/core/time.h"
#include "engine/graphics/draw_list.h"

namespace engine {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
  type.Field("time", &TrailRenderer::_time)
      .Field("width", &TrailRenderer::_width)
      .Field("minDistance", &TrailRenderer::_minDistance)
      .Field("color", &TrailRenderer::_color)
      .Field("endColor", &TrailRenderer::_endColor);
}

void TrailRenderer::OnDisable() {
  ListedComponent::OnDisable();
  _footprints.clear();
}

void TrailRenderer::OnLateFrame() {
  const Footprint here{Owner().Position(), Time::Now()};
  if (!_footprints.empty() && glm::distance(_footprints.back().position, here.position) <= _minDistance) return;

  // One footprint that has faded away is kept, for the ribbon to end in.
  const auto fresh = std::ranges::find_if(_footprints, [&](auto& print) { return here.time - print.time < _time; });
  // When nothing has faded, `fresh - 1` would lie before the vector, hence the test. If footprints
  // 0 to 2 have faded, `fresh` is at 3, and 0 and 1 go.
  if (fresh != _footprints.begin()) _footprints.erase(_footprints.begin(), fresh - 1);
  _footprints.push_back(here);
}

void TrailRenderer::Draw(DrawList& list) const {
  const double now = Time::Now();
  if (_footprints.size() < 2 || now - _footprints.back().time >= _time) return;

  // The head follows the object between footprints.
  const std::size_t head = _footprints.size() - 1;
  // An index past the head gives the object's position too, so `positionOf(i + 1)` is valid at the
  // last footprint.
  const auto positionOf = [&](std::size_t i) { return i >= head ? Owner().Position() : _footprints[i].position; };

  std::array<Vertex, 4> quad{};
  for (std::size_t i = 0; i <= head; ++i) {
    const float age = std::min(static_cast<float>(now - _footprints[i].time) / _time, 1.0f);
    const Vec3 position = positionOf(i);
    const Vec3 across = glm::cross(positionOf(i + 1) - positionOf(i > 0 ? i - 1 : 0), list.View().eye - position);
    const Vec3 side = across * (_width * (1 - age) / 2 / std::max(glm::length(across), 1e-6f));
    const Pixel color = Premultiplied(Color::FromVec4(glm::mix(_color.ToVec4(), _endColor.ToVec4(), age)));
    // The previous edge is taken over in reverse, so that the corners run around the quad and its
    // sides don't cross.
    quad = {quad[3], quad[2], Vertex{position + side, {0.5f, 1}, color}, Vertex{position - side, {0.5f, 0}, color}};
    if (i > 0 && age < 1) list.AddQuad(DrawList::Space::World, list.SoftDot(), quad);
  }
}

}  // namespace engine
