#include "game/stages/food/food_pile.h"

#include <limits>
#include <stdexcept>

#include "engine/assets/type_builder.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"

namespace Pellmoor {

using namespace engine;

namespace {

/// The local edge of an average piece, and of the crumb mesh, so that every piece has a scale of about 1.
/// Ants stack their cargo 0.4 apart at nine tenths of this.
constexpr float PieceEdge = 0.43f;

/// The room that a food may fill, in world units: across the screen, from front to back, and up the screen from the
/// middle of its footprint. A step away from the camera rises on the screen by a share of what a step up does.
constexpr float RoomWidth = 14.5f;
constexpr float RoomDepth = 13;
constexpr float RoomHeight = 9.1f;
constexpr float RiseWithDepth = 0.62f;
/// A slim food is brought forward until it reaches this far towards the camera, which lets it stand taller.
constexpr float Front = 4;

constexpr double SettleInterval = 0.2;
/// A piece that has been nibbled down to this share of its size breaks off and falls to its ant.
constexpr float BrokenOff = 0.8f;
constexpr float Gravity = 70;  // cells a second, each second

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
  Runtime::Current().On(FrameStage::BeforeDraw).Add(this, &FoodPile::Crumble);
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
  for (const FoodPieces::Block& block : food.BlocksOf(piece)) {
    const bool isWholePiece = piece.blockCount == 1 && block.Middle() == piece.middle;
    SceneObject& crumb = isWholePiece ? object : SceneObject::Create("Crumb", &object);
    if (!isWholePiece) crumb.SetLocalPosition((block.Middle() - piece.middle) * _cell);
    Show(crumb, block);
  }
  _pieces.push_back({&object, object.LocalScale().x, object.LocalPosition().y});
}

void FoodPile::Show(SceneObject& object, const FoodPieces::Block& block) const {
  object.SetLocalScale(block.Size() * (_cell / PieceEdge));
  MeshRenderer& renderer = object.Add<MeshRenderer>();
  renderer.SetMesh(_crumb);
  renderer.SetTint({block.color.r, block.color.g, block.color.b});
}

bool FoodPile::Holds(const Ref<SceneObject>& piece) const { return piece && piece->Parent() == &Owner(); }

void FoodPile::Crumble() {
  if (Time::Now() >= _nextSettle) {
    _nextSettle = Time::Now() + SettleInterval;
    if (RemoveEatenPieces()) Settle();
  }
  MoveDrops(float(Time::Now() - std::exchange(_drawnAt, Time::Now())));
}

bool FoodPile::RemoveEatenPieces() {
  bool any = false;
  for (int i = 0; i < std::ssize(_pieces); ++i) {
    const Piece& piece = _pieces[i];
    const bool isWhole = Holds(piece.object) && piece.object->LocalScale().x > piece.wholeScale * BrokenOff;
    if (isWhole || !_heap->Remove(i)) continue;
    DropTo(i, PieceEdge / 2);
    any = true;
  }
  return any;
}

void FoodPile::Settle() {
  for (auto falls = _heap->Settle(); !falls.empty(); falls = _heap->Settle()) {
    for (const auto [piece, cells] : falls) DropTo(piece, _pieces[piece].restHeight - float(cells) * _cell);
  }
}

void FoodPile::DropTo(int piece, float height) {
  _pieces[piece].restHeight = height;
  if (std::ranges::find(_drops, piece, &Drop::piece) == _drops.end()) _drops.push_back({piece});
}

void FoodPile::MoveDrops(float seconds) {
  std::erase_if(_drops, [this](const Drop& drop) {
    const Piece& piece = _pieces[drop.piece];
    return !Holds(piece.object) || piece.object->LocalPosition().y <= piece.restHeight;
  });
  for (Drop& drop : _drops) {
    const Piece& piece = _pieces[drop.piece];
    drop.speed += Gravity * _cell * seconds;
    Vec3 position = piece.object->LocalPosition();
    position.y = std::max(position.y - drop.speed * seconds, piece.restHeight);
    piece.object->SetLocalPosition(position);
  }
}

}  // namespace Pellmoor
