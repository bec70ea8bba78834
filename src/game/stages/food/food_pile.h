#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/stages/food/food_heap.h"
#include "game/stages/food/food_recipe.h"

namespace engine {
class Data;
class Mesh;
}  // namespace engine

namespace Pellmoor {

/// Turns a recipe into the pieces of a stage's food, as direct children of its object, when it is created.
///
/// It turns and scales its own object so that every food fills the same part of the screen while a piece, at its local
/// scale, is always the size that suits an ant's back. Pieces drop when they are bitten or lose their hold;
/// that changes nothing for the ants, and is only worked out for frames that are drawn.
class FoodPile final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<FoodPile>& type);

  /// False when some piece hangs in the air.
  bool StandsFirm() const { return _heap && FoodHeap(*_heap).Settle().empty(); }

private:
  struct Piece {
    engine::Ref<engine::SceneObject> object;
    float wholeScale;
    /// The local height at which it lies, or will once it has dropped.
    float restHeight;
  };

  struct Drop {
    int piece;
    float speed = 0;
  };

  void OnCreate() override;

  void ReadRecipe(const engine::Data& lines);
  engine::Vec3 FitOnScreen(const FoodPieces& food);
  void AddPiece(const FoodPieces& food, const FoodPieces::Piece& piece, engine::Vec3 origin);
  void Show(engine::SceneObject& object, const FoodPieces::Block& block) const;
  bool Holds(const engine::Ref<engine::SceneObject>& piece) const;
  void Crumble();
  bool RemoveEatenPieces();
  void Settle();
  void DropTo(int piece, float height);
  void MoveDrops(float seconds);

  std::optional<FoodRecipe> _recipe;
  int _pieceCount = 1;
  /// Degrees by which the food is turned away from facing the camera.
  float _turn = 0;
  std::shared_ptr<engine::Mesh> _crumb;

  /// The local size of one cell of the food's grid.
  float _cell = 1;
  std::vector<Piece> _pieces;
  std::optional<FoodHeap> _heap;
  std::vector<Drop> _drops;
  double _drawnAt = 0;
  double _nextSettle = 0;
};

}  // namespace Pellmoor
