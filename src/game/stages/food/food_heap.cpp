/*
 * Keeps a grid that names the piece in each cell, and works out from it which pieces fall and how
 * far. The constructor stamps the pieces into the grid; Remove wipes one out, and Settle stamps a
 * falling one back lower down. The blocks stay as they were cut, and `_fallen` holds each piece's
 * drop so far, which ForEachCell subtracts.
 */
#include "game/stages/food/food_heap.h"

namespace Pellmoor {

void FoodHeap::ForEachCell(int piece, auto visit) const {
  for (const FoodPieces::Block& block : _food.BlocksOf(_food.pieces[piece])) {
    for (int y = 0; y < block.height; ++y) visit(block.foot + glm::ivec3(0, y - _fallen[piece], 0));
  }
}

FoodHeap::FoodHeap(FoodPieces food)
    : _food(std::move(food)),
      _owners(size_t(_food.gridSize.x + 2) * (_food.gridSize.y + 2) * (_food.gridSize.z + 2), Air),
      _fallen(_food.pieces.size()),
      _present(_food.pieces.size(), true) {
  for (int piece = 0; piece < std::ssize(_present); ++piece) Stamp(piece, piece);
}

size_t FoodHeap::IndexOf(glm::ivec3 cell) const {
  // The border lets neighbours be read from -1 to gridSize without a range check. In a 3x4x2 grid,
  // cell (0, 0, 0) is at (1 * 5 + 1) * 6 + 1 = 37.
  return (size_t(cell.z + 1) * (_food.gridSize.x + 2) + (cell.x + 1)) * (_food.gridSize.y + 2) + (cell.y + 1);
}

void FoodHeap::Stamp(int piece, int owner) {
  ForEachCell(piece, [&](glm::ivec3 cell) { Owner(cell) = owner; });
}

bool FoodHeap::Remove(int piece) {
  if (!_present[piece]) return false;
  Stamp(piece, Air);
  _present[piece] = false;
  return true;
}

std::vector<FoodHeap::Fall> FoodHeap::Settle() {
  const std::vector<bool> supported = FindSupported();
  std::vector<Fall> falls;
  for (int piece = 0; piece < std::ssize(_present); ++piece) {
    if (!_present[piece] || supported[piece]) continue;
    // The piece is lifted out before it is measured, or its own lower cells would block its upper
    // ones.
    Stamp(piece, Air);
    if (const int room = RoomBelow(piece); room > 0) {
      _fallen[piece] += room;
      falls.push_back({piece, room});
    }
    Stamp(piece, piece);
  }
  return falls;
}

// Cell by cell, because a piece can be two clumps with air between them, and the lower does not carry the upper.
std::vector<bool> FoodHeap::FindSupported() {
  std::vector<bool> supported(_present.size());
  std::vector<bool> reached(_owners.size());
  std::vector<glm::ivec3> frontier;
  const auto reach = [&](glm::ivec3 cell) {
    const size_t index = IndexOf(cell);
    if (_owners[index] == Air || reached[index]) return;
    reached[index] = supported[_owners[index]] = true;
    frontier.push_back(cell);
  };
  for (int z = 0; z < _food.gridSize.z; ++z) {
    for (int x = 0; x < _food.gridSize.x; ++x) reach({x, 0, z});
  }
  while (!frontier.empty()) {
    const glm::ivec3 cell = frontier.back();
    frontier.pop_back();
    // Touching by an edge or a corner counts as well. At i = 13 the offset is zero, and that cell
    // has been reached already.
    for (int i = 0; i < 27; ++i) reach(cell + glm::ivec3(i / 3 % 3, i % 3, i / 9) - 1);
  }
  return supported;
}

// The cell with the least air under it decides: with 4 free cells below one column and 2 below
// another, the piece falls 2.
int FoodHeap::RoomBelow(int piece) {
  int room = _food.gridSize.y;
  ForEachCell(piece, [&](glm::ivec3 cell) {
    int free = 0;
    while (free < cell.y && Owner(cell - glm::ivec3(0, free + 1, 0)) == Air) ++free;
    room = std::min(room, free);
  });
  return room;
}

}  // namespace Pellmoor
