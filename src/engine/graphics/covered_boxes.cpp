/*
 * Drops hidden boxes by cutting each box into cells and looking up the cells' neighbours in a hash
 * table. Remove works in three passes: a lattice for each box, then the keys of all cells, then
 * the test. The table is complete before the first test, so the outcome does not hang on the order
 * of the boxes. Cells match only in equal shape and place, and a box without a match stays in.
 */
#include "engine/graphics/covered_boxes.h"

#include <algorithm>
#include <bit>
#include <glm/matrix.hpp>

namespace engine {
namespace {

/// Points count as the same when they round to the same step of this many to a unit: a small part of a pixel.
constexpr float StepsPerUnit = 512;
constexpr float MostCellsAlongAnEdge = 32;

// Exact for coordinates within 8192 units of zero: 8192 * 512 is 2^22, and past that the sum
// leaves the range where a float's steps are whole numbers.
std::uint64_t Mix(std::uint64_t hash, Vec3 point) {
  for (int axis = 0; axis < 3; ++axis) {
    // Adding 1.5 * 2^23 rounds a float to a whole number, which is then in its low bits.
    hash = (hash ^ std::bit_cast<std::uint32_t>(point[axis] * StepsPerUnit + 0x1.8p23f)) * 0x9e3779b97f4a7c15;
    hash ^= hash >> 32;
  }
  return hash;
}

}  // namespace

CoveredBoxes::Lattice::Lattice(const MeshInstance& box, const Bounds& bounds) {
  const glm::mat4x3 placement = glm::transpose(glm::mat3x4(box.rows[0], box.rows[1], box.rows[2]));
  Vec3 lengths;
  for (int axis = 0; axis < 3; ++axis) {
    steps[axis] = placement[axis] * (2 * bounds.halfSize[axis]);
    lengths[axis] = glm::length(steps[axis]);
  }
  // The shortest edge counts as one cube, so a box of 4 by 1 by 1 gets 4, 1 and 1 cells. An edge
  // of length 0 gives infinity or NaN here, which fails the comparison below and becomes one cell.
  const Vec3 cubes = lengths / std::min({lengths.x, lengths.y, lengths.z});
  firstCenter = placement * Vec4(bounds.center, 1);
  for (int axis = 0; axis < 3; ++axis) {
    counts[axis] = cubes[axis] < MostCellsAlongAnEdge ? static_cast<int>(std::lround(cubes[axis])) : 1;
    steps[axis] /= counts[axis];
    // From the middle of the box back to the middle of its first cell: 1.5 steps for 4 cells.
    firstCenter -= steps[axis] * (static_cast<float>(counts[axis] - 1) / 2);
    shape = Mix(shape, steps[axis]);
  }
}

// The top bit keeps a key from being 0, which marks a free entry.
std::uint64_t CoveredBoxes::Lattice::KeyOf(Vec3 center) const { return Mix(shape, center) | std::uint64_t{1} << 63; }

bool CoveredBoxes::Lattice::AllCells(const auto& test) const {
  for (int z = 0; z < counts.z; ++z) {
    for (int y = 0; y < counts.y; ++y) {
      for (int x = 0; x < counts.x; ++x) {
        const Vec3 cell(x, y, z);
        if (!test(firstCenter + steps[0] * cell.x + steps[1] * cell.y + steps[2] * cell.z)) return false;
      }
    }
  }
  return true;
}

void CoveredBoxes::Remove(std::vector<MeshInstance>& boxes, const Bounds& bounds, Vec3 eye) {
  _lattices.clear();
  std::size_t cells = 0;
  for (const MeshInstance& box : boxes) {
    const glm::ivec3 counts = _lattices.emplace_back(box, bounds).counts;
    cells += static_cast<std::size_t>(counts.x * counts.y * counts.z);
  }

  // At most half full, so the probing in EntryFor always meets a free entry and ends.
  _filled.assign(std::bit_ceil(2 * cells), 0);
  for (const Lattice& lattice : _lattices) {
    lattice.AllCells([&](Vec3 center) {
      const std::uint64_t key = lattice.KeyOf(center);
      EntryFor(key) = key;
      return true;
    });
  }

  std::size_t kept = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // kept never passes i, so no box is overwritten before it has been tested.
    if (!IsCovered(_lattices[i], eye)) boxes[kept++] = boxes[i];
  }
  boxes.resize(kept);
}

std::uint64_t& CoveredBoxes::EntryFor(std::uint64_t key) {
  const std::size_t mask = _filled.size() - 1;
  std::size_t index = key & mask;
  while (_filled[index] != 0 && _filled[index] != key) index = (index + 1) & mask;
  return _filled[index];
}

bool CoveredBoxes::IsCovered(const Lattice& lattice, Vec3 eye) {
  const auto& steps = lattice.steps;
  for (int axis = 0; axis < 3; ++axis) {
    // With a step this short, a neighbour's centre could round to the cell's own, and the box
    // would seem to cover itself.
    const bool isItsOwnNeighbour = glm::length(steps[axis]) * StepsPerUnit < 2;
    if (isItsOwnNeighbour) return false;
    const Vec3 normal = glm::cross(steps[(axis + 1) % 3], steps[(axis + 2) % 3]);
    const bool covered = lattice.AllCells([&](Vec3 center) {
      // Both dot products change sign with the normal, so a mirrored box works too. Within a long
      // box the next cell is its own, so only the cells at the end facing the eye need another
      // box.
      const bool eyeIsAhead = (glm::dot(eye - center, normal) > 0) == (glm::dot(steps[axis], normal) > 0);
      return EntryFor(lattice.KeyOf(eyeIsAhead ? center + steps[axis] : center - steps[axis])) != 0;
    });
    if (!covered) return false;
  }
  return true;
}

}  // namespace engine
