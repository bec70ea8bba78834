#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace Pellmoor {

/// A colour of a food, as it looks on the surface and where it is buried (an apple is red, and pale within).
struct FoodColor {
  glm::vec3 outside;
  glm::vec3 inside;
};

/// A whole food as a grid of coloured crumbs: x to the right, y up from the ground, z towards the viewer.
class FoodModel {
public:
  /// An index into the palette, counted from 1; 0 is air.
  using Crumb = std::uint8_t;

  /// All air. One cell beyond the grid may be read on every side, and is always air.
  FoodModel(glm::ivec3 size, std::vector<FoodColor> palette)
      : _size(size), _palette(std::move(palette)), _crumbs(size_t(size.x + 2) * (size.y + 2) * (size.z + 2)) {}

  glm::ivec3 Size() const { return _size; }
  Crumb operator[](glm::ivec3 cell) const { return _crumbs[Index(cell)]; }
  Crumb& operator[](glm::ivec3 cell) { return _crumbs[Index(cell)]; }
  const FoodColor& Color(Crumb crumb) const { return _palette[crumb - 1]; }
  int CrumbCount() const { return int(std::ssize(_crumbs) - std::count(_crumbs.begin(), _crumbs.end(), 0)); }

private:
  size_t Index(glm::ivec3 cell) const {
    return (size_t(cell.z + 1) * (_size.x + 2) + (cell.x + 1)) * (_size.y + 2) + (cell.y + 1);
  }

  glm::ivec3 _size;
  std::vector<FoodColor> _palette;
  std::vector<Crumb> _crumbs;
};

/// A number from 0 to 1 that depends only on its arguments, so that a food looks the same each time it is loaded.
inline float CrumbNoise(glm::ivec3 cell, unsigned seed) {
  std::uint32_t mixed = unsigned(cell.x) * 73856093u ^ unsigned(cell.y) * 19349663u ^ unsigned(cell.z) * 83492791u;
  mixed = (mixed ^ mixed >> 15 ^ seed * 0x9e3779b9u) * 0x2c1b3c6du;
  mixed = (mixed ^ mixed >> 13) * 0x297a2d39u;
  return float(mixed >> 8) / float(1 << 24);
}

}  // namespace Pellmoor
