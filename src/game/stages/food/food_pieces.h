#pragma once

#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "game/stages/food/food_model.h"

namespace Pellmoor {

/// A food model cut into the mouthfuls that ants carry off. How a food looks does not depend on their number: few
/// pieces are large clumps of crumbs, many are single crumbs.
///
/// Pieces stand in stacks. Those of one stack share x and z, so an ant finds them equally near and the nest's order,
/// which is from the top down, decides. Everything is measured in cells of the model's grid.
struct FoodPieces {
  /// One box to draw: a crumb, or a column of hidden crumbs of one colour.
  struct Block {
    glm::ivec3 foot;
    int height;
    glm::vec3 color;

    glm::vec3 Size() const { return {1, height, 1}; }
    glm::vec3 Middle() const { return glm::vec3(foot) + Size() / 2.f; }
  };

  struct Piece {
    glm::vec3 middle;
    int firstBlock;
    int blockCount;
  };

  /// Cuts exactly `count` pieces of about equal size. Throws std::invalid_argument unless `count` is between 1 and the
  /// number of crumbs.
  static FoodPieces Cut(const FoodModel& model, int count);

  std::span<const Block> BlocksOf(const Piece& piece) const {
    return std::span(blocks).subspan(piece.firstBlock, piece.blockCount);
  }

  std::vector<Piece> pieces;  ///< Stack by stack, each from the bottom up.
  std::vector<Block> blocks;
  glm::ivec3 gridSize{};
  float pieceWidth = 1;  ///< The edge of a cube as large as the average piece.
};

}  // namespace Pellmoor
