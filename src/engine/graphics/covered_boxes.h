#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/graphics/frame.h"
#include "engine/graphics/mesh.h"

namespace engine {

/// Finds the boxes of a tight stack that cannot be seen, because each side that faces the eye lies against another box.
/// That is most of a stack, and to a software renderer a hidden box costs as much as one that shows. Leaving them out
/// never changes the picture. A long box counts as a row of cubes, so it covers, and is covered by, smaller ones.
class CoveredBoxes {
public:
  /// `boxes` are solid copies of a mesh that fills `bounds`. The rest keep their order.
  void Remove(std::vector<MeshInstance>& boxes, const Bounds& bounds, Vec3 eye);

private:
  /// A box cut into equal cells.
  struct Lattice {
    Lattice(const MeshInstance& box, const Bounds& bounds);

    /// Equal for cells of the same shape in the same place, and never 0.
    std::uint64_t KeyOf(Vec3 center) const;
    /// Calls `test` with the centre of each cell in turn, until it fails.
    bool AllCells(const auto& test) const;

    std::array<Vec3, 3> steps;
    glm::ivec3 counts;
    Vec3 firstCenter;
    std::uint64_t shape = 0;
  };

  /// Where the key is in the table, or else the free entry where it belongs.
  std::uint64_t& EntryFor(std::uint64_t key);
  bool IsCovered(const Lattice& lattice, Vec3 eye);

  std::vector<Lattice> _lattices;
  /// The keys of all cells: a hash table with open addressing, whose size is a power of two.
  std::vector<std::uint64_t> _filled;
};

}  // namespace engine
