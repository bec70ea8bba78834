/*
 * Turns a shape name and its numbers into solids, and answers whether a point lies in one and
 * which box surrounds it. Make picks the kind by name and count of numbers, and stores a middle, a
 * half size and, for some kinds, ends or an outline relative to that middle. Rotate, Swing and
 * Move change only the axes and the middle, so those stored measures stay valid. Contains brings
 * the point back into the unrotated frame and applies the test of its kind there.
 */
#include "game/stages/food/food_shape.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>

namespace Pellmoor {
namespace {

/// A point and a radius.
constexpr size_t JointNumbers = 4;

// The caller makes sure that three numbers are there from `first` on, as nothing is checked here.
glm::vec3 Point(std::span<const float> numbers, size_t first) {
  return {numbers[first], numbers[first + 1], numbers[first + 2]};
}

float Square(float value) { return value * value; }

}  // namespace

std::vector<FoodShape> FoodShape::Make(std::string_view name, std::span<const float> numbers) {
  const size_t count = numbers.size();
  // Reaches from -1000 to 1000 on each axis around the origin.
  if (name == "all" && count == 0) return {FoodShape(Kind::Box, {}, glm::vec3(1000))};
  if (name == "ball" && count == 4) return {FoodShape(Kind::Ball, Point(numbers, 0), glm::vec3(numbers[3]))};
  if (name == "ball" && count == 6) return {FoodShape(Kind::Ball, Point(numbers, 0), Point(numbers, 3))};
  if (name == "box" && count == 6) return {FoodShape(Kind::Box, Point(numbers, 0), Point(numbers, 3))};
  if (name == "drum" && count == 6) return {FoodShape(Kind::Drum, Point(numbers, 0), Point(numbers, 3))};
  // The numbers after the middle are the radius of the ring's centre line and that of its tube: 5
  // and 2 give a reach of 7, 2, 7. Contains gets the 5 back as 7 - 2.
  if (name == "ring" && count == 5) {
    const float outer = numbers[3] + numbers[4];
    return {FoodShape(Kind::Ring, Point(numbers, 0), {outer, numbers[4], outer})};
  }
  if ((name == "rod" || name == "cone") && count >= 2 * JointNumbers && count % JointNumbers == 0) {
    std::vector<FoodShape> stretches;
    // Neighbouring stretches share a joint. Twelve numbers are three joints and give two
    // stretches, starting at 0 and 4; the last joint only ends one.
    for (size_t joint = 0; joint + JointNumbers < count; joint += JointNumbers) {
      stretches.push_back(Stretch(name == "rod" ? Kind::Rod : Kind::Cone, numbers.subspan(joint)));
    }
    return stretches;
  }
  // Two heights and at least three corners of x and z make eight numbers.
  if ((name == "slab" || name == "sheet") && count >= 8 && count % 2 == 0) {
    FoodShape slab = Slab(numbers);
    // Exchanges y and z, so that the heights of a slab become the front and back of a sheet and
    // its outline stands upright.
    if (name == "sheet") slab.Swing({{1, 0, 0}, {0, 0, 1}, {0, 1, 0}});
    return {slab};
  }
  throw std::invalid_argument("there is no shape '" + std::string(name) + "' of " + std::to_string(count) + " numbers");
}

// Reads the first eight of `ends` and ignores the rest. From 0 11 0 to 1 15 0 with radii of 0.8,
// the middle is 0.5 13 0, _end is 0.5 2 0 and the reach is 1.3 2.8 0.8.
FoodShape FoodShape::Stretch(Kind kind, std::span<const float> ends) {
  const glm::vec3 half = (Point(ends, JointNumbers) - Point(ends, 0)) / 2.f;
  FoodShape shape(kind, Point(ends, 0) + half, glm::abs(half) + std::max(ends[3], ends[7]));
  shape._end = half;
  shape._startRadius = ends[3];
  shape._endRadius = ends[7];
  return shape;
}

FoodShape FoodShape::Slab(std::span<const float> numbers) {
  std::vector<glm::vec3> outline;
  // Both heights go in here, as the corners below carry only the first one.
  glm::vec3 min(numbers[2], numbers[0], numbers[3]);
  glm::vec3 max(numbers[2], numbers[1], numbers[3]);
  for (size_t i = 2; i < numbers.size(); i += 2) {
    outline.emplace_back(numbers[i], numbers[0], numbers[i + 1]);
    min = glm::min(min, outline.back());
    max = glm::max(max, outline.back());
  }
  FoodShape shape(Kind::Slab, (min + max) / 2.f, (max - min) / 2.f);
  for (glm::vec3 corner : outline) shape._outline.push_back(corner - shape._middle);
  return shape;
}

// The columns of _axes are the shape's own axes as seen in the food. Multiplying from the left
// makes each further rotation work along the food's axes, not the shape's.
void FoodShape::Rotate(const glm::mat3& rotation) { _axes = rotation * _axes; }

void FoodShape::Swing(const glm::mat3& rotation) {
  Rotate(rotation);
  _middle = rotation * _middle;
}

FoodShape::Bounds FoodShape::Extent() const {
  // Adds up how far each turned axis reaches. After a quarter turn about y, a reach of 1 2 3
  // becomes 3 2 1. For a round shape at a slant the box can be larger than needed.
  const glm::vec3 reach = glm::abs(_axes[0]) * _reach.x + glm::abs(_axes[1]) * _reach.y + glm::abs(_axes[2]) * _reach.z;
  return {_middle - reach, _middle + reach};
}

bool FoodShape::Contains(glm::vec3 point) const {
  // A vector times a matrix multiplies by the transpose, which undoes rotations and mirrorings
  // alike. A matrix that scales or skews would break this.
  const glm::vec3 local = (point - _middle) * _axes;
  const glm::vec3 share = glm::abs(local) / _reach;
  switch (_kind) {
    case Kind::Ball: return glm::dot(share, share) <= 1;
    case Kind::Box: return std::max({share.x, share.y, share.z}) <= 1;
    case Kind::Drum: return share.y <= 1 && Square(share.x) + Square(share.z) <= 1;
    // Measures from the tube's centre line. With radius 5 and tube 2, the point 6 1 0 gives 1 + 1
    // <= 4 and is inside.
    case Kind::Ring:
      return Square(std::sqrt(Square(local.x) + Square(local.z)) - (_reach.x - _reach.y)) + Square(local.y) <=
             Square(_reach.y);
    case Kind::Rod:
    case Kind::Cone: return StretchContains(local);
    case Kind::Slab: return share.y <= 1 && OutlineContains(local);
  }
  return false;
}

bool FoodShape::StretchContains(glm::vec3 local) const {
  // Is -1 at the start, 0 in the middle and 1 at the end. A cone is cut off flat beyond that,
  // while a rod's clamped value leaves a round cap.
  const float along = glm::dot(local, _end) / glm::dot(_end, _end);
  if (_kind == Kind::Cone && std::abs(along) > 1) return false;
  const float nearest = std::clamp(along, -1.f, 1.f);
  const glm::vec3 away = local - _end * nearest;
  return glm::dot(away, away) <= Square(glm::mix(_startRadius, _endRadius, (nearest + 1) / 2));
}

// Counts the edges that a ray towards +x crosses; an odd count means inside. Starting from the
// last corner closes the outline.
bool FoodShape::OutlineContains(glm::vec3 local) const {
  bool inside = false;
  glm::vec3 from = _outline.back();
  for (glm::vec3 to : _outline) {
    // Counts a corner on the ray's line as below it for both of its edges, and skips edges of
    // constant z, so the division that follows never has a zero divisor.
    const bool crosses = (from.z > local.z) != (to.z > local.z);
    if (crosses && local.x < glm::mix(from.x, to.x, (local.z - from.z) / (to.z - from.z))) inside = !inside;
    from = to;
  }
  return inside;
}

}  // namespace Pellmoor
