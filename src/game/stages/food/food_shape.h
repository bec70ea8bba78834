#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string_view>
#include <vector>

namespace Pellmoor {

/// A solid that a line of a food recipe names: a ball, a box, a rod and so on, measured in crumbs. It answers only
/// where it is and whether a point lies in it. docs/content.md lists the shapes and their numbers.
class FoodShape {
public:
  struct Bounds {
    glm::vec3 min;
    glm::vec3 max;
  };

  /// The solids that `name` and its numbers describe: one, or one for each stretch of a rod. Throws
  /// std::invalid_argument for an unknown name or numbers that do not fit it.
  static std::vector<FoodShape> Make(std::string_view name, std::span<const float> numbers);

  /// Rotates the shape about its own middle.
  void Rotate(const glm::mat3& rotation);
  /// Rotates or mirrors the shape about the food's origin.
  void Swing(const glm::mat3& rotation);
  void Move(glm::vec3 offset) { _middle += offset; }

  bool Contains(glm::vec3 point) const;
  Bounds Extent() const;

private:
  enum class Kind { Ball, Box, Drum, Ring, Rod, Cone, Slab };

  FoodShape(Kind kind, glm::vec3 middle, glm::vec3 reach) : _kind(kind), _middle(middle), _reach(reach) {}

  static FoodShape Stretch(Kind kind, std::span<const float> ends);
  static FoodShape Slab(std::span<const float> numbers);
  bool StretchContains(glm::vec3 local) const;
  bool OutlineContains(glm::vec3 local) const;

  Kind _kind;
  glm::vec3 _middle;
  glm::vec3 _reach;  ///< Half the size of the box around the unrotated shape.
  glm::mat3 _axes{1};
  glm::vec3 _end{};  ///< A stretch runs from -_end to _end.
  float _startRadius = 0;
  float _endRadius = 0;
  std::vector<glm::vec3> _outline;
};

}  // namespace Pellmoor
