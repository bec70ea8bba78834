/*
 * Keeps the pieces in two parallel lists, in which one index means one piece, and finds the
 * nearest by a linear scan of the places alone. Every change must therefore touch both lists at
 * the same index.
 */
#include "game/colony/unclaimed_pieces.h"

#include <limits>

namespace Pellmoor {

using namespace engine;

void UnclaimedPieces::Add(SceneObject& piece) {
  const Vec3 position = piece.Position();
  _objects.emplace_back(&piece);
  // The height is dropped: the y of a place holds the z of the world.
  _places.emplace_back(position.x, position.z);
}

void UnclaimedPieces::Clear() {
  _objects.clear();
  _places.clear();
}

std::optional<FoodPiece> UnclaimedPieces::Nearest(Vec3 position) const {
  if (IsEmpty()) return std::nullopt;
  const std::size_t index = IndexOfNearest(position);
  return FoodPiece{_objects[index], _places[index]};
}

std::optional<FoodPiece> UnclaimedPieces::ClaimNearest(Vec3 position) {
  if (IsEmpty()) return std::nullopt;
  const std::size_t index = IndexOfNearest(position);
  const FoodPiece piece{_objects[index], _places[index]};
  // Erasing shifts the later entries down and so keeps their order, which decides between equally
  // near pieces.
  _objects.erase(_objects.begin() + index);
  _places.erase(_places.begin() + index);
  return piece;
}

// Needs at least one piece; for an empty list it would return 0, which is no valid index, so both
// callers test for that first.
std::size_t UnclaimedPieces::IndexOfNearest(Vec3 position) const {
  const Vec2 from(position.x, position.z);
  std::size_t nearest = 0;
  float least = std::numeric_limits<float>::infinity();
  for (std::size_t index = 0; index < _places.size(); ++index) {
    const Vec2 way = _places[index] - from;
    const float squared = way.x * way.x + way.y * way.y;
    // Strictly less, so the first of equals wins: squared distances of 9, 4 and 4 give index 1.
    if (squared < least) [[unlikely]] {
      least = squared;
      nearest = index;
    }
  }
  return nearest;
}

}  // namespace Pellmoor
