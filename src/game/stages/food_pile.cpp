#include "game/stages/food_pile.h"

#include <limits>
#include <stdexcept>

#include "engine/assets/type_builder.h"
#include "engine/core/time.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"

namespace Pellmoor {

using namespace engine;

namespace {

/// The local edge of an average piece. Ants stack their cargo 0.4 apart at nine tenths of this.
constexpr float PieceEdge = 0.43f;

/// The room that a food may fill, in world units: across the screen, from front to back, and up the screen from the
/// middle of its footprint. A step away from the camera rises on the screen by a share of what a step up does.
constexpr float RoomWidth = 14.5f;
constexpr float RoomDepth = 13;
constexpr float RoomHeight = 10;
constexpr float RiseWithDepth = 0.62f;
/// A slim food is brought forward until it reaches this far towards the camera, which lets it stand taller.
constexpr float Front = 4;

constexpr double SettleInterval = 0.2;
constexpr float Gravity = 40;

}  // namespace

void FoodPile::Describe(TypeBuilder<FoodPile>& type) {
  type.Custom("recipe", &FoodPile::ReadRecipe)
      .Field("pieces", &FoodPile::_pieceCount)
      .Field("turn", &FoodPile::_turn)
      .Field("crumb", &FoodPile::_crumb);
}

void FoodPile::ReadRecipe(const Data& lines) {
  try {
    _recipe.emplace(lines.As<std::vector<std::string>>());
  } catch (const std::invalid_argument& error) {
    lines.Fail(error.what());
  }
}

void FoodPile::OnCreate() {
  if (!_recipe) throw std::invalid_argument("The food " + Owner().Name() + " has no recipe");
  FoodPieces food = FoodPieces::Cut(_recipe->Sculpt(_pieceCount), _pieceCount);
  _cell = PieceEdge / food.pieceWidth;
  const Vec3 origin = FitOnScreen(food);
  _pieces.reserve(food.pieces.size());
  for (const FoodPieces::Piece& piece : food.pieces) AddPiece(food, piece, origin);
  _heap.emplace(std::move(food));
  WatchTransform();
}

/// Gives the point of the grid that goes to the object's origin.
Vec3 FoodPile::FitOnScreen(const FoodPieces& food) {
  const Quat turn = FromEuler({0, _turn, 0});
  Vec3 min(std::numeric_limits<float>::max());
  Vec3 max = -min;
  float top = max.y;
  for (const FoodPieces::Block& block : food.blocks) {
    const Vec3 seen = turn * block.Middle();
    min = glm::min(min, seen - 0.5f);
    max = glm::max(max, seen + 0.5f);
    top = std::max(top, seen.y + 0.5f - seen.z * RiseWithDepth);
  }
  Vec3 middle((min.x + max.x) / 2, 0, (min.z + max.z) / 2);
  const float centered = RoomHeight / (top + middle.z * RiseWithDepth);
  const float broughtForward = (RoomHeight + Front * RiseWithDepth) / (top + max.z * RiseWithDepth);
  const float worldCell =
      std::min({RoomWidth / (max.x - min.x), RoomDepth / (max.z - min.z), std::max(centered, broughtForward)});
  middle.z = std::min(middle.z, max.z - Front / worldCell);
  Owner().SetLocalScale(Vec3(worldCell / _cell));
  Owner().SetLocalRotation(Owner().LocalRotation() * turn);
  return FromEuler({0, -_turn, 0}) * middle;
}

void FoodPile::AddPiece(const FoodPieces& food, const FoodPieces::Piece& piece, Vec3 origin) {
  SceneObject& object = SceneObject::Create("Piece", &Owner());
  object.SetLocalPosition((piece.middle - origin) * _cell);
  _pieces.emplace_back(&object);
  for (const FoodPieces::Block& block : food.BlocksOf(piece)) {
    if (piece.blockCount == 1 && block.Middle() == piece.middle) return Show(object, block);
    SceneObject& crumb = SceneObject::Create("Crumb", &object);
    crumb.SetLocalPosition((block.Middle() - piece.middle) * _cell);
    Show(crumb, block);
  }
}

void FoodPile::Show(SceneObject& object, const FoodPieces::Block& block) const {
  object.SetLocalScale(block.Size() * _cell);
  MeshRenderer& renderer = object.Add<MeshRenderer>();
  renderer.SetMesh(_crumb);
  renderer.SetTint({block.color.r, block.color.g, block.color.b});
}

bool FoodPile::Holds(const Ref<SceneObject>& piece) const { return piece && piece->Parent() == &Owner(); }

void FoodPile::OnTransformChanged(TransformChange change) {
  if (change != TransformChange::Children) return;
  _disturbed = true;
  SetCalledIn(Phase::Frame, true);
}

void FoodPile::OnFrame() {
  if (_disturbed && Time::Now() >= _nextSettle) Settle();
  MoveDrops();
  if (!_disturbed && _drops.empty()) SetCalledIn(Phase::Frame, false);
}

void FoodPile::Settle() {
  for (int i = 0; i < std::ssize(_pieces); ++i) {
    if (!Holds(_pieces[i])) _heap->Remove(i);
  }
  const std::vector<FoodHeap::Fall> falls = _heap->Settle();
  for (const auto [piece, cells] : falls) _drops.push_back({_pieces[piece], float(cells) * _cell});
  _disturbed = !falls.empty();
  _nextSettle = Time::Now() + SettleInterval;
}

void FoodPile::MoveDrops() {
  std::erase_if(_drops, [this](const Drop& drop) { return drop.distanceLeft <= 0 || !Holds(drop.piece); });
  for (Drop& drop : _drops) {
    drop.speed += Gravity * _cell * Time::Delta();
    const float step = std::min(drop.speed * Time::Delta(), drop.distanceLeft);
    drop.distanceLeft -= step;
    drop.piece->SetLocalPosition(drop.piece->LocalPosition() - Up * step);
  }
}

}  // namespace Pellmoor
