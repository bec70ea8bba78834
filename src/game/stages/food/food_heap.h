#pragma once

#include <vector>

#include "game/stages/food/food_pieces.h"

namespace Pellmoor {

/// What is left of a food while it is eaten. It knows which pieces still hold one another up, so that a cherry whose
/// cake has been carried off drops instead of hanging in the air. Pieces only ever move straight down.
class FoodHeap {
public:
  struct Fall {
    int piece;
    int cells;
  };

  explicit FoodHeap(FoodPieces food);

  /// Takes a piece away. False when it was gone already.
  bool Remove(int piece);

  /// Drops each piece that no chain of touching crumbs joins to the ground, and says how far each went. One that lands
  /// on another falling piece may drop further at the next call.
  std::vector<Fall> Settle();

private:
  static constexpr int Air = -1;

  size_t IndexOf(glm::ivec3 cell) const;
  int& Owner(glm::ivec3 cell) { return _owners[IndexOf(cell)]; }
  void Stamp(int piece, int owner);
  void ForEachCell(int piece, auto visit) const;
  std::vector<bool> FindSupported();
  int RoomBelow(int piece);

  FoodPieces _food;
  std::vector<int> _owners;  ///< The piece in each cell of the grid, and a border of air.
  std::vector<int> _fallen;
  std::vector<bool> _present;
};

}  // namespace Pellmoor
